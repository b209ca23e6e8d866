#pragma once

#include "game/Core/MovementController.h"

namespace Core {

// A movement controller whose answer is written by a driver (the formation, the tutorial).
class MockMovementController : public MovementController {
public:
    using MovementController::MovementController;

    float Direction = 0;

    float GetDirection() override { return Direction; }
    // A scene never starts with the direction a previous scene left behind.
    void OnLoad() override { Direction = 0; }
};

}  // namespace Core
