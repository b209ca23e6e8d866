#pragma once

#include "game/Event/SkillshotEventArgs.h"
#include "game/Event/GenericEvent.h"

namespace Event {

class SkillshotEvent : public GenericEvent<SkillshotEventArgs> {
public:
    using GenericEvent::GenericEvent;
};

}  // namespace Event
