#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Core/Spawnable.h"
#include "game/Skillshot/SkillmoveBase.h"

namespace Skillshot {

// Two dodges within `maxDelay` on opposite sides of the ship, the ship crossing the first
// projectile's line in between. A dodge is an enemy projectile at the ship's height (within
// 0.1) and at most `minDistance` to its side, counted once per projectile by every instance
// together.
class SkillshotDancingWithBullets : public SkillmoveBase {
public:
    engine::Ref<engine::SceneObject> spaceShip;

    bool IsSkillmove(const Event::GameEventArgsPtr& e) override;

    // The projectile that completed the most recent dance; empty until the first one. Kept for
    // the whole run, like the projectiles already counted.
    static const engine::Ref<Core::Spawnable>& SecondMissed() { return secondMissed; }
    // Tests start each case as a fresh program would: nothing counted, no dance yet.
    static void ResetSharedStateForTests();

private:
    // Projectiles by ProjectileId.
    using ProjectileSet = std::unordered_set<std::uint64_t>;

    // Fills in the pending first dodge.
    void RememberFirstDodge(float time, float projectileX, float shipX);

    float minDistance = 0.85f;
    static inline ProjectileSet missedProjectiles;
    float maxDelay = 2;
    float lastMiss = 0;
    bool missedFirst = false;
    float missedProjectileXPosition = 0;
    float spaceShipXPosition = 0;
    static inline engine::Ref<Core::Spawnable> secondMissed;
};

}  // namespace Skillshot
