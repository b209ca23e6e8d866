#pragma once

#include "game/Core/MovementController.h"

namespace Core {

// Steers by the first finger alone: full speed towards the half of the screen it touches. The
// dividing line itself counts as the left half.
class KeyboardMovementController : public MovementController {
public:
    using MovementController::MovementController;

    float GetDirection() override;
};

}  // namespace Core
