#pragma once

#include <cstdint>

#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// A shot at an isolated alien: no other alien's collider reaches into the circle around it.
class SkillshotSnipe : public SkillshotBase {
public:
    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;

private:
    // World units.
    std::int32_t _radius = 2;
};

}  // namespace Skillshot
