/*
 * Mirrors the left test for the right limit: x alone is compared, so height and depth play no
 * part.
 */
#pragma once

#include "engine/core/Required.h"
#include "game/Core/DirectionCondition.h"

namespace Core {

class AlienController::ConditionRight : public AlienController::DirectionCondition {
public:
    bool ShouldChange(engine::Vec3 position, const AlienController& controller) const override {
        return position.x >= engine::Required(controller.RightLimit, "RightLimit").position().x;
    }
};

}  // namespace Core
