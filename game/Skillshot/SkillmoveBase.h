#pragma once

#include "game/Event/GameEventArgs.h"
#include "game/Skillshot/SkillEvent.h"

namespace Skillshot {

// A rule that may recognise a dodge from one movement step of an enemy projectile (the record's
// sender). Asking may move the rule's own state even when it declines.
class SkillmoveBase : public SkillEvent {
public:
    virtual bool IsSkillmove(const Event::GameEventArgsPtr& e) = 0;
};

}  // namespace Skillshot
