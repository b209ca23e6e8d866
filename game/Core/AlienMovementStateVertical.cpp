/*
 * Ends a downward step by handing over to a sideways state that runs against the last sideways
 * direction, paired with the condition for the side it now heads to.
 */
#include "game/Core/AlienMovementStateVertical.h"

#include "game/Core/AlienMovementStateHorizontal.h"
#include "game/Core/ConditionLeft.h"
#include "game/Core/ConditionRight.h"

namespace Core {

std::shared_ptr<AlienController::AlienMovementState>
AlienController::AlienMovementStateVertical::NextStep(AlienController& /*controller*/) {
    if (_lastDirection == DIR_RIGHT) {
        return std::make_shared<AlienMovementStateHorizontal>(-_lastDirection,
                                                              std::make_unique<ConditionLeft>());
    }
    // Taken for every last direction other than DIR_RIGHT.
    return std::make_shared<AlienMovementStateHorizontal>(-_lastDirection,
                                                          std::make_unique<ConditionRight>());
}

}  // namespace Core
