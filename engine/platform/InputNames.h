#pragma once

#include <string>

#include "engine/platform/Input.h"

namespace engine {

// What a key or a gamepad button is called on the screens: "LEFT", "F3", "START".
std::string KeyName(Key key);
std::string ButtonName(GamepadButton button);

}  // namespace engine
