/*
 * Asks touch, keys and gamepad in turn and takes the first answer that is not zero. Opposite keys
 * that cancel out therefore leave the decision to the gamepad, just as if no key were held.
 */
#include "game/Core/DesktopMovementController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Input.h"
#include "game/Core/ControlBindings.h"

namespace Core {

namespace {

// A resting stick seldom sits exactly at 0; below this it counts as centred.
constexpr float kDeadZone = 0.25f;

}  // namespace

// The base is initialised before the member, so it copies the name before touch moves it away.
DesktopMovementController::DesktopMovementController(std::string name)
    : MovementController(name), touch(std::move(name)) {}

float DesktopMovementController::GetDirection() {
    float direction = touch.GetDirection();
    if (direction == 0) {
        direction = FromKeys();
    }
    if (direction == 0) {
        direction = FromGamepad();
    }
    return direction;
}

float DesktopMovementController::FromKeys() {
    float left = ControlBindings::Held(Action::Left) ? 1.0f : 0.0f;
    float right = ControlBindings::Held(Action::Right) ? 1.0f : 0.0f;
    return right - left;
}

float DesktopMovementController::FromGamepad() {
    if (!engine::Input::gamepadConnected()) {
        return 0;
    }
    float axis = engine::Input::gamepadHorizontal();
    if (std::abs(axis) < kDeadZone) {
        return 0;
    }
    // The stick keeps its analogue value beyond the dead zone: 0.25 is passed on as 0.25, not
    // rescaled to start from 0.
    return std::clamp(axis, -1.0f, 1.0f);
}

}  // namespace Core
