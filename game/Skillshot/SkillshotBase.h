#pragma once

#include "game/Event/GameEventArgs.h"
#include "game/Skillshot/SkillEvent.h"

namespace Skillshot {

// A rule that may recognise a kill: an alien or the bonus alien dying, or a projectile shot
// down by another (then the record is the collision record of the two). Asking may move the
// rule's own state even when it declines.
class SkillshotBase : public SkillEvent {
public:
    virtual bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) = 0;
};

}  // namespace Skillshot
