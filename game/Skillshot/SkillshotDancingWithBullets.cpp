/*
 * Watches projectile steps for two matching dodges. Either no dodge is pending, or one is, with
 * its time and the x positions of projectile and ship; each newly counted dodge completes the
 * dance or becomes the pending one. The pending dodge belongs to one instance, while the counted
 * projectiles and the last dance's projectile are shared by all.
 */
#include "game/Skillshot/SkillshotDancingWithBullets.h"

#include <cmath>

#include "engine/core/Required.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotDancingWithBullets::IsSkillmove(const Event::GameEventArgsPtr& e) {
    engine::SceneObject& sender = SenderOf(e);
    engine::Vec3 p = sender.position();
    engine::Vec3 s = engine::Required(spaceShip, "spaceShip").position();
    auto* projectile = sender.GetComponent<Core::Spawnable>();
    std::uint64_t id = ProjectileId(projectile);
    // The height difference is taken in single precision and compared in double: a difference
    // of exactly 0.1f lies just above 0.1 and is no dodge.
    bool close = std::fabs(p.x - s.x) <= minDistance &&
                 static_cast<double>(std::fabs(p.y - s.y)) <= 0.1 &&
                 !missedProjectiles.contains(id);
    if (!close) {
        return false;
    }
    missedProjectiles.insert(id);
    bool pending = missedFirst && e->time - lastMiss < maxDelay;
    if (!pending) {
        RememberFirstDodge(e->time, p.x, s.x);
        return false;
    }
    float p1 = missedProjectileXPosition;
    float s1 = spaceShipXPosition;
    // First dodge: projectile at 1, ship at 0.5. Second: projectile at 1.2, ship at 1.5. The
    // products are -0.5 * 0.3 and 0.5 * -0.5, both negative, so it is a dance. A zero product,
    // with ship and projectile exactly in line, fails.
    bool oppositeSides = (s1 - p1) * (s.x - p.x) < 0;
    bool crossedFirstLine = (s.x - p1) * (s1 - p1) < 0;
    if (!oppositeSides || !crossedFirstLine) {
        // A dodge that does not complete the dance starts the next attempt, with a fresh delay.
        RememberFirstDodge(e->time, p.x, s.x);
        return false;
    }
    // The completing dodge does not also open the next dance.
    missedFirst = false;
    secondMissed = projectile;
    return true;
}

void SkillshotDancingWithBullets::RememberFirstDodge(float time, float projectileX, float shipX) {
    missedFirst = true;
    lastMiss = time;
    missedProjectileXPosition = projectileX;
    spaceShipXPosition = shipX;
}

void SkillshotDancingWithBullets::ResetSharedStateForTests() {
    missedProjectiles.clear();
    secondMissed = nullptr;
}

}  // namespace Skillshot
