/*
 * Accepts a kill whenever the sender carries an Alien, with no state or further condition.
 */
#include "game/Skillshot/SkillshotRegular.h"

#include "game/Core/Alien.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotRegular::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    return Carries<Core::Alien>(SenderOf(eventArgs));
}

}  // namespace Skillshot
