#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/Core/AlienMovementState.h"
#include "game/Core/DirectionCondition.h"

namespace Core {

// Sideways towards one limit, until an alien stands at it when a step begins.
class AlienController::AlienMovementStateHorizontal : public AlienController::AlienMovementState {
public:
    AlienMovementStateHorizontal(engine::Vec3 direction, std::unique_ptr<DirectionCondition> cond);
    // The state every wave starts in.
    static std::shared_ptr<AlienMovementState> MovingRight();

    std::shared_ptr<AlienMovementState> NextStep(AlienController& controller) override;
    engine::Vec3 GetDirection() override { return _direction; }

private:
    engine::Vec3 _direction;
    std::unique_ptr<DirectionCondition> _cond;
};

}  // namespace Core
