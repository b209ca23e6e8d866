/*
 * Chains alien kills by time. The multiplier set while a kill is judged is what the label and
 * points are computed from afterwards.
 */
#include "game/Skillshot/SkillshotMultikill.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/Core/Alien.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotMultikill::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    if (!Carries<Core::Alien>(SenderOf(eventArgs))) {
        return false;
    }
    bool chained = eventArgs->time < _lastKill + _delay;
    // Kills at 10.0, 10.4 and 10.8 give 1, 2 and 3, since the delay runs from the latest kill, not
    // the first.
    _multiplier = chained ? _multiplier + 1 : 1;
    _lastKill = eventArgs->time;
    return chained;
}

std::string SkillshotMultikill::GetRepr() const {
    if (_multiplier > maxMulti) {
        return "Monster kill";
    }
    return fmt::format("Multi x{0}", _multiplier);
}

std::int32_t SkillshotMultikill::GetPoints() const {
    // The sixth kill changes the label but still pays five steps.
    return Points * std::min(_multiplier, maxMulti);
}

}  // namespace Skillshot
