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
// lowest alien nearest to it. On the way it never steps into the lane of a shot or a meteor.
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
    // Half the width of the lane a meteor falls through, around where it crosses the ship's
    // height: the ship's half width and a large meteor's, with room to spare. A slanting meteor
    // widens its lane by its drift sideways over one unit of fall.
    float MeteorHalfWidth = 1.4f;
    // How many seconds before a meteor reaches the ship's height its lane is kept clear.
    float MeteorWarningSeconds = 3.0f;
    // How fast the ship's shots climb, to lead the bonus alien.
    float ShotSpeed = 16.0f;
    // The bonus alien is only led when its lead point is this close sideways: the formation
    // must not march on while the ship chases it across the field.
    float BonusReach = 4.0f;
    // Close enough under the target to stop going there.
    float AimTolerance = 0.25f;
    // Lined up under its target the ship keeps stirring, this hard, one way for half a second
    // and back the next: a ship that is steered never counts as standing still.
    float Fidget = 0.05f;

    float GetDirection() override;

private:
    // What the autopilot looks at, gathered in one pass over the spawned things.
    struct Sightings {
        std::vector<engine::Vec3> enemyShots;
        std::vector<const engine::SceneObject*> meteors;
        std::vector<engine::Vec3> powerups;
        std::vector<const engine::SceneObject*> bonusAliens;
        std::vector<engine::Vec3> aliens;
    };
    static Sightings Look();

    // Where a meteor will cross the ship's height, and the half width it needs there.
    struct Lane {
        float centre;
        float halfWidth;
    };

    // +1 or -1 to leave a threat's lane; nothing when none threatens.
    std::optional<float> DodgeShots(const Sightings& seen, engine::Vec3 ship) const;
    std::vector<Lane> MeteorLanes(const Sightings& seen, engine::Vec3 ship) const;
    static std::optional<float> LeaveLanes(const std::vector<Lane>& lanes,
                                           const engine::SceneObject& ship);
    // The lanes of the enemy shots above the ship, which it does not step into.
    void AddShotLanes(const Sightings& seen, engine::Vec3 ship, std::vector<Lane>& lanes) const;
    // True when a step in `direction` takes the ship into a lane.
    static bool Enters(const std::vector<Lane>& lanes, engine::Vec3 ship, float direction);
    // The x to stand at; nothing when there is no such target.
    static std::optional<float> PowerupToCatch(const Sightings& seen, engine::Vec3 ship);
    std::optional<float> BonusAlienLead(const Sightings& seen, engine::Vec3 ship) const;
    static std::optional<float> AlienToAimAt(const Sightings& seen, engine::Vec3 ship);
    float Towards(float x, engine::Vec3 ship) const;
};

}  // namespace Core
