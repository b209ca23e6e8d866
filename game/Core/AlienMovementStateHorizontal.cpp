/*
 * Keeps the formation marching one way until its condition reports an alien at the limit. The test
 * runs only when a step begins, so a step under way is finished before the formation turns. The
 * direction is handed on to the vertical state that follows.
 */
#include "game/Core/AlienMovementStateHorizontal.h"

#include <utility>

#include "game/Core/AlienMovementStateVertical.h"
#include "game/Core/ConditionRight.h"

namespace Core {

AlienController::AlienMovementStateHorizontal::AlienMovementStateHorizontal(
    engine::Vec3 direction, std::unique_ptr<DirectionCondition> cond)
    : _direction(direction), _cond(std::move(cond)) {}

std::shared_ptr<AlienController::AlienMovementState>
AlienController::AlienMovementStateHorizontal::MovingRight() {
    return std::make_shared<AlienMovementStateHorizontal>(DIR_RIGHT,
                                                          std::make_unique<ConditionRight>());
}

std::shared_ptr<AlienController::AlienMovementState>
AlienController::AlienMovementStateHorizontal::NextStep(AlienController& controller) {
    for (Alien* alien : controller.AliensBelow()) {
        if (_cond->ShouldChange(alien->sceneObject().position(), controller)) {
            return std::make_shared<AlienMovementStateVertical>(_direction);
        }
    }
    // Needs a state owned by a shared_ptr, as MovingRight creates it. With no active aliens the
    // march also stays in this state.
    return shared_from_this();
}

}  // namespace Core
