/*
 * Accepts a step of a projectile that lies in a narrow band below the ship, and remembers its id
 * so that its later steps through the band are declined.
 */
#include "game/Skillshot/SkillmoveNearMiss.h"

#include <cmath>

#include "engine/core/Required.h"
#include "game/Core/Spawnable.h"
#include "game/Skillshot/SkillRecord.h"
#include "game/Skillshot/SkillshotDancingWithBullets.h"

namespace Skillshot {

bool SkillmoveNearMiss::IsSkillmove(const Event::GameEventArgsPtr& e) {
    engine::SceneObject& sender = SenderOf(e);
    auto* projectile = sender.GetComponent<Core::Spawnable>();
    // The null test keeps a sender without a Spawnable from matching the empty reference held
    // before the first dance.
    if (projectile != nullptr && SkillshotDancingWithBullets::SecondMissed() == projectile) {
        return false;
    }
    engine::Vec3 p = sender.position();
    engine::Vec3 s = engine::Required(spaceShip, "spaceShip").position();
    float dy = p.y - s.y;
    float dx = std::fabs(p.x - s.x);
    std::uint64_t id = ProjectileId(projectile);
    // With the ship at y = -4, a projectile at -4.6 gives dy = -0.6 and passes; both ends of the
    // band count.
    if (dy < -0.75f || dy > -0.5f || dx > minDistance || missedProjectiles.contains(id)) {
        return false;
    }
    missedProjectiles.insert(id);
    return true;
}

}  // namespace Skillshot
