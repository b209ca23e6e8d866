#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/Core/AlienController.h"

namespace Core {

// What the formation does in the step that begins now, and which way it goes meanwhile.
class AlienController::AlienMovementState
    : public std::enable_shared_from_this<AlienController::AlienMovementState> {
public:
    virtual ~AlienMovementState() = default;
    // The state of the step that begins now; it may be this same state.
    virtual std::shared_ptr<AlienMovementState> NextStep(AlienController& controller) = 0;
    virtual engine::Vec3 GetDirection() = 0;
};

}  // namespace Core
