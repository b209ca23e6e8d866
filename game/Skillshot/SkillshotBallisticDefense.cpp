/*
 * Accepts a kill record when both the sender and the other collider of the collision carry a
 * Projectile.
 */
#include "game/Skillshot/SkillshotBallisticDefense.h"

#include "game/Core/Projectile.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotBallisticDefense::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    if (!Carries<Core::Projectile>(SenderOf(eventArgs))) {
        return false;
    }
    const auto* collision = dynamic_cast<const Event::CollisionGameEventArgs*>(eventArgs.get());
    // A plain record fails the cast and a collider already gone yields null; both end in a
    // decline.
    const engine::SceneObject* other = collision ? collision->OtherCollider.tryGet() : nullptr;
    return other != nullptr && Carries<Core::Projectile>(*other);
}

}  // namespace Skillshot
