#pragma once

#include <cstdint>
#include <string>

#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// Alien kills in quick succession: each kill within `_delay` of the alien kill before it
// continues the chain, however long it grows. The first kill of a chain is declined; every
// later one is worth one more step of `Points`, up to `maxMulti` steps.
class SkillshotMultikill : public SkillshotBase {
public:
    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;
    // "Multi x<n>" for the n-th kill of the chain, "Monster kill" beyond `maxMulti`.
    std::string GetRepr() const override;
    std::int32_t GetPoints() const override;

private:
    float _lastKill = 0;
    float _delay = 0.5f;
    std::int32_t _multiplier = 1;
    std::int32_t maxMulti = 5;
};

}  // namespace Skillshot
