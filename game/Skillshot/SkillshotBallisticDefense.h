#pragma once

#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// A projectile shot down by another: only the collision record of the two tells it, never a
// plain death record of a projectile.
class SkillshotBallisticDefense : public SkillshotBase {
public:
    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;
};

}  // namespace Skillshot
