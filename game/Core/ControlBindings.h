#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace Core {

// What a player can do with a key or a gamepad button. Touch and mouse steering are not among
// them: they stay as they are.
enum class Action { Left, Right, Pause, Screenshot, Diagnostics, Fullscreen };
inline constexpr Action kActions[] = {Action::Left,       Action::Right,       Action::Pause,
                                      Action::Screenshot, Action::Diagnostics, Action::Fullscreen};

// The keys and the gamepad button of an action. Steering starts with two keys each (the arrow
// and a letter); a key the player binds replaces them. An action may have no button.
struct Binding {
    std::vector<engine::Key> keys;
    std::optional<engine::GamepadButton> button;

    bool operator==(const Binding&) const = default;
};

// The player's bindings, kept in the preferences store under keys of our own: for each action
// its key and its button, each as its number plus one, so that a key never written (0) is the
// default. Every change is saved at once.
class ControlBindings {
public:
    static Binding Default(Action action);
    static Binding Of(Action action);

    // Whether one of the action's keys or its button is held, or went down this frame.
    static bool Held(Action action);
    static bool Pressed(Action action);

    // Binds `key` (or `button`) to `action`. A key or button another action has is refused:
    // the answer is the short message saying so, and nothing changes.
    static std::optional<std::string> BindKey(Action action, engine::Key key);
    static std::optional<std::string> BindButton(Action action, engine::GamepadButton button);
    // Every action back to its default keys and button.
    static void ResetAll();

    // "LEFT", "PAUSE", ...
    static std::string Label(Action action);
    // "LEFT / A", or "-" for no button.
    static std::string KeysText(Action action);
    static std::string ButtonText(Action action);
};

}  // namespace Core
