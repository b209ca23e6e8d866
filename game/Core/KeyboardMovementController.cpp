/*
 * Turns the first touch's x into -1 or 1, or 0 without touches.
 */
#include "game/Core/KeyboardMovementController.h"

#include "engine/platform/Input.h"

namespace Core {

float KeyboardMovementController::GetDirection() {
    const auto& touches = engine::Input::touches();
    if (touches.empty()) {
        return 0;
    }
    // Halved as a float: a width of 801 gives 400.5.
    float half = static_cast<float>(engine::Input::screenWidth()) * 0.5f;
    return touches.front().position.x <= half ? -1.0f : 1.0f;
}

}  // namespace Core
