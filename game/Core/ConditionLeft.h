/*
 * Compares only the x of the position with that of the left limit; standing exactly on it already
 * counts.
 */
#pragma once

#include "engine/core/Required.h"
#include "game/Core/DirectionCondition.h"

namespace Core {

class AlienController::ConditionLeft : public AlienController::DirectionCondition {
public:
    bool ShouldChange(engine::Vec3 position, const AlienController& controller) const override {
        return position.x <= engine::Required(controller.LeftLimit, "LeftLimit").position().x;
    }
};

}  // namespace Core
