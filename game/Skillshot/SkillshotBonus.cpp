/*
 * Accepts a kill when the bonus alien's name occurs anywhere in the sender's name.
 */
#include "game/Skillshot/SkillshotBonus.h"

#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotBonus::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    return SenderOf(eventArgs).name().find(kBonusAlienName) != std::string::npos;
}

}  // namespace Skillshot
