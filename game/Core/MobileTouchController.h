#pragma once

#include "game/Core/MovementController.h"

namespace Core {

// Steers at three quarters of the mover's speed towards the half of the screen that the first
// deciding finger touches; a finger exactly on the dividing line decides nothing.
class MobileTouchController : public MovementController {
public:
    using MovementController::MovementController;

    float GetDirection() override;
};

}  // namespace Core
