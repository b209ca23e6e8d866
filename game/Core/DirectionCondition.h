#pragma once

#include "engine/core/Vector.h"
#include "game/Core/AlienController.h"

namespace Core {

// Watches one side limit of the formation; the limit is read from the controller at every test,
// so a limit moved by the scene is honoured at once.
class AlienController::DirectionCondition {
public:
    virtual ~DirectionCondition() = default;
    // Whether an alien at `position` stands at or beyond the watched limit.
    virtual bool ShouldChange(engine::Vec3 position, const AlienController& controller) const = 0;
};

}  // namespace Core
