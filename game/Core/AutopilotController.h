#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "game/Core/MovementController.h"

namespace Core {

// Flies the ship for demos and unattended runs: it steps out of the way of enemy shots about to
// reach the ship, and otherwise lines up under the lowest alien nearest to it.
class AutopilotController : public MovementController {
public:
    using MovementController::MovementController;

    engine::Ref<engine::SceneObject> Ship;
    // Half the width of the lane a falling shot is dodged in.
    float DodgeHalfWidth = 0.9f;
    // How far above the ship a falling shot is taken seriously.
    float DodgeHeight = 4.5f;
    // Close enough under the target to stop.
    float AimTolerance = 0.25f;

    float GetDirection() override;

private:
    // +1 or -1 to leave a shot's lane, 0 when no shot threatens.
    float Dodge(engine::Vec3 ship) const;
    float Aim(engine::Vec3 ship) const;
};

}  // namespace Core
