#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Skillshot/SkillmoveBase.h"

namespace Skillshot {

// An enemy projectile that has just passed the ship: 0.5 to 0.75 below it and at most
// `minDistance` to its side, counted once per projectile by this instance. The projectile
// that has just completed a dance is no near miss.
class SkillmoveNearMiss : public SkillmoveBase {
public:
    engine::Ref<engine::SceneObject> spaceShip;

    bool IsSkillmove(const Event::GameEventArgsPtr& e) override;

private:
    float minDistance = 1.2f;
    // Projectiles by ProjectileId.
    std::unordered_set<std::uint64_t> missedProjectiles;
};

}  // namespace Skillshot
