#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/Core/AlienMovementState.h"

namespace Core {

// One step down; the step after it goes sideways the other way.
class AlienController::AlienMovementStateVertical : public AlienController::AlienMovementState {
public:
    explicit AlienMovementStateVertical(engine::Vec3 lastDirection)
        : _lastDirection(lastDirection) {}

    std::shared_ptr<AlienMovementState> NextStep(AlienController& controller) override;
    engine::Vec3 GetDirection() override { return DIR_DOWN; }

private:
    engine::Vec3 _lastDirection;
};

}  // namespace Core
