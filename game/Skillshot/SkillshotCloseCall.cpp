/*
 * Accepts the kill of an alien at or below the line's height; the alien test comes first, so other
 * kills do not need Threshold.
 */
#include "game/Skillshot/SkillshotCloseCall.h"

#include "engine/core/Required.h"
#include "game/Core/Alien.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotCloseCall::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    engine::SceneObject& killed = SenderOf(eventArgs);
    return Carries<Core::Alien>(killed) &&
           killed.position().y <= engine::Required(Threshold, "Threshold").position().y;
}

}  // namespace Skillshot
