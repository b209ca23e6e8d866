/*
 * Turns keys and gamepad buttons into display names by using the enum's number as an index, so a
 * change to either enum needs the same change here: Key::F11 is number 10 and finds "F11".
 */
#include "engine/platform/InputNames.h"

#include <array>

namespace engine {

namespace {

// In the order of the enums.
constexpr std::array<const char*, kKeyCount> kKeyNames{
    "ESC", "P",  "LEFT", "RIGHT", "UP", "DOWN", "A",   "D",   "SPACE",    "ENTER", "F11", "F3",
    "B",   "C",  "E",    "F",     "G",  "H",    "I",   "J",   "K",        "L",     "M",   "N",
    "O",   "Q",  "R",    "S",     "T",  "U",    "V",   "W",   "X",        "Y",     "Z",   "0",
    "1",   "2",  "3",    "4",     "5",  "6",    "7",   "8",   "9",        "F1",    "F2",  "F4",
    "F5",  "F6", "F7",   "F8",    "F9", "F10",  "F12", "TAB", "BACKSPACE"};
constexpr std::array<const char*, kGamepadButtonCount> kButtonNames{
    "A", "B", "START", "D-PAD UP", "D-PAD DOWN", "D-PAD LEFT", "D-PAD RIGHT",
    "X", "Y", "BACK",  "LB",       "RB",         "L3",         "R3"};

}  // namespace

std::string KeyName(Key key) {
    // An index beyond the table throws std::out_of_range here instead of reading past its end.
    return kKeyNames.at(static_cast<std::size_t>(key));
}

std::string ButtonName(GamepadButton button) {
    return kButtonNames.at(static_cast<std::size_t>(button));
}

}  // namespace engine
