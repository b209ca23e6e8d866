/*
 * GenericEvent fixed to SkillshotEventArgs records, with the base's constructors kept usable.
 */
#pragma once

#include "game/Event/GenericEvent.h"
#include "game/Event/SkillshotEventArgs.h"

namespace Event {

class SkillshotEvent : public GenericEvent<SkillshotEventArgs> {
public:
    using GenericEvent::GenericEvent;
};

}  // namespace Event
