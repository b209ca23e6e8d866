/*
 * GenericEventListener fixed to SkillshotEventArgs records, with nothing added to it.
 */
#pragma once

#include "game/Event/GenericEventListener.h"
#include "game/Event/SkillshotEvent.h"

namespace Event {

class SkillshotEventListener : public GenericEventListener<SkillshotEventArgs> {};

}  // namespace Event
