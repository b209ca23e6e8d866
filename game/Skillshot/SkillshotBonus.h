#pragma once

#include <cstdint>
#include <string>

#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// The bonus alien's kill, told by its name: a copy of its template starts with the template's
// name. Label and points are fixed; the authored ones are ignored.
class SkillshotBonus : public SkillshotBase {
public:
    static constexpr const char* kBonusAlienName = "BonusAlien";

    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;
    std::string GetRepr() const override { return "Bonus"; }
    std::int32_t GetPoints() const override { return _points; }

private:
    std::int32_t _points = 200;
};

}  // namespace Skillshot
