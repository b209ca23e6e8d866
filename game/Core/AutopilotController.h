#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "game/Core/MovementController.h"

namespace Core {

// Flies the ship for demos and unattended runs. In this order: it steps out of the way of enemy
// shots about to reach the ship and of meteors heading for it; it catches a falling power-up;
// it leads the bonus alien when no alien stands between them; otherwise it lines up under the
// lowest alien nearest to it.
class AutopilotController : public MovementController {
public:
    using MovementController::MovementController;

    engine::Ref<engine::SceneObject> Ship;
    // Stands still whatever comes, so that a still ship can be watched drawing meteors.
    bool Idle = false;
    // Half the width of the lane a falling shot is dodged in.
    float DodgeHalfWidth = 0.9f;
    // How far above the ship a falling shot is taken seriously.
    float DodgeHeight = 4.5f;
    // Half the width of the lane a meteor is dodged in, measured where it crosses the ship's
    // height: the ship's half width and a meteor's, with room to spare.
    float MeteorHalfWidth = 1.6f;
    // How many seconds before a meteor reaches the ship's height it is taken seriously.
    float MeteorWarningSeconds = 2.0f;
    // How fast the ship's shots climb, to lead the bonus alien.
    float ShotSpeed = 16.0f;
    // Close enough under the target to stop.
    float AimTolerance = 0.25f;

    float GetDirection() override;

private:
    // What the autopilot looks at, gathered in one pass over the scene.
    struct Sightings {
        std::vector<engine::Vec3> enemyShots;
        std::vector<const engine::SceneObject*> meteors;
        std::vector<engine::Vec3> powerups;
        std::vector<const engine::SceneObject*> bonusAliens;
        std::vector<engine::Vec3> aliens;
    };
    static Sightings Look();

    // +1 or -1 to leave a threat's lane; nothing when none threatens.
    std::optional<float> DodgeShots(const Sightings& seen, engine::Vec3 ship) const;
    std::optional<float> DodgeMeteors(const Sightings& seen, engine::Vec3 ship) const;
    // The x to stand at; nothing when there is no such target.
    static std::optional<float> PowerupToCatch(const Sightings& seen, engine::Vec3 ship);
    std::optional<float> BonusAlienLead(const Sightings& seen, engine::Vec3 ship) const;
    static std::optional<float> AlienToAimAt(const Sightings& seen, engine::Vec3 ship);
    float Towards(float x, engine::Vec3 ship) const;
};

}  // namespace Core
