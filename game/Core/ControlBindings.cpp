/*
 * Resolves an action's keys and button by laying the stored choices over the built-in defaults,
 * and answers the held and pressed queries from the result. Only the preference names are cached:
 * each query goes through Of to the store again, so a binding just stored applies from the next
 * query on. Binding first looks for a conflict with the other actions and writes only when there
 * is none. Resetting writes the number that Stored reads as no choice.
 */
#include "game/Core/ControlBindings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/platform/InputNames.h"
#include "engine/platform/Preferences.h"

namespace Core {

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::Key;

// The names under which the actions' keys and buttons are kept, by action: made once, as the
// keys are read every frame.
using PreferenceNames = std::array<std::string, std::size(kActions)>;

PreferenceNames NamesStartingWith(const std::string& start) {
    PreferenceNames names;
    for (Action action : kActions) {
        // The enum value is the index here and in the two lookups below, so the actions must be
        // numbered from 0 without gaps; here at() throws if one falls outside the array.
        names.at(static_cast<std::size_t>(action)) = start + ControlBindings::Label(action);
    }
    return names;
}

const std::string& KeyPreference(Action action) {
    // Built on the first call and kept for the rest of the run, so the reference returned stays
    // valid.
    static const PreferenceNames names = NamesStartingWith("LastLine.Key.");
    return names[static_cast<std::size_t>(action)];
}

const std::string& ButtonPreference(Action action) {
    static const PreferenceNames names = NamesStartingWith("LastLine.Button.");
    return names[static_cast<std::size_t>(action)];
}

// The value stored for a key or button: its number plus one.
template <class Enum>
std::optional<Enum> Stored(const std::string& preference, int count) {
    // A stored 1 becomes 0, the lowest valid number; a stored 0 becomes -1, which the test below
    // rejects.
    int value = engine::Preferences::Current().GetInt(preference) - 1;
    // A number at or beyond count names no key or button, so it falls back to the default instead
    // of being cast.
    if (value < 0 || value >= count) {
        return std::nullopt;
    }
    return static_cast<Enum>(value);
}

template <class Enum>
void Store(const std::string& preference, Enum value) {
    engine::Preferences& preferences = engine::Preferences::Current();
    // Must stay the inverse of Stored: value 0 is written as 1, which keeps 0 free to mean that
    // nothing was chosen.
    preferences.SetInt(preference, static_cast<int>(value) + 1);
    preferences.Save();
}

std::string Refusal(const std::string& name, Action holder) {
    return fmt::format("{} IS ALREADY {}", name, ControlBindings::Label(holder));
}

}  // namespace

Binding ControlBindings::Default(Action action) {
    switch (action) {
        case Action::Left:
            return {{Key::Left, Key::A}, GamepadButton::DpadLeft};
        case Action::Right:
            return {{Key::Right, Key::D}, GamepadButton::DpadRight};
        case Action::Pause:
            return {{Key::Escape}, GamepadButton::Start};
        case Action::Screenshot:
            return {{Key::P}, std::nullopt};
        case Action::Diagnostics:
            return {{Key::F3}, std::nullopt};
        case Action::Fullscreen:
            // Fullscreen leaves the switch for the return below it, so every path through the
            // function returns a binding.
            break;
    }
    return {{Key::F11}, std::nullopt};
}

Binding ControlBindings::Of(Action action) {
    Binding binding = Default(action);
    if (auto key = Stored<Key>(KeyPreference(action), engine::kKeyCount)) {
        // Replaces the whole list: once another key is bound to Left, neither of its two default
        // keys steers any more.
        binding.keys = {*key};
    }
    if (auto button =
            Stored<GamepadButton>(ButtonPreference(action), engine::kGamepadButtonCount)) {
        binding.button = *button;
    }
    return binding;
}

bool ControlBindings::Held(Action action) {
    Binding binding = Of(action);
    // The button is tested before it is dereferenced, as an action may have none.
    return std::any_of(binding.keys.begin(), binding.keys.end(), Input::GetKey) ||
           (binding.button && Input::GetGamepadButton(*binding.button));
}

bool ControlBindings::Pressed(Action action) {
    Binding binding = Of(action);
    auto down = [](Key key) { return Input::GetKeyDown(key); };
    return std::any_of(binding.keys.begin(), binding.keys.end(), down) ||
           (binding.button && Input::GetGamepadButtonDown(*binding.button));
}

std::optional<std::string> ControlBindings::BindKey(Action action, Key key) {
    for (Action other : kActions) {
        std::vector<Key> keys = Of(other).keys;
        // Defaults count as taken too: binding A to Pause is refused while Left still has its
        // defaults. The action itself is skipped, so binding a key it already has succeeds.
        if (other != action && std::find(keys.begin(), keys.end(), key) != keys.end()) {
            return Refusal(engine::KeyName(key), other);
        }
    }
    Store(KeyPreference(action), key);
    return std::nullopt;
}

std::optional<std::string> ControlBindings::BindButton(Action action, GamepadButton button) {
    for (Action other : kActions) {
        // An empty optional never equals a button, so actions without one cannot conflict.
        if (other != action && Of(other).button == button) {
            return Refusal(engine::ButtonName(button), other);
        }
    }
    Store(ButtonPreference(action), button);
    return std::nullopt;
}

void ControlBindings::ResetAll() {
    engine::Preferences& preferences = engine::Preferences::Current();
    for (Action action : kActions) {
        preferences.SetInt(KeyPreference(action), 0);
        preferences.SetInt(ButtonPreference(action), 0);
    }
    // One save after the loop covers all the actions.
    preferences.Save();
}

std::string ControlBindings::Label(Action action) {
    switch (action) {
        case Action::Left:
            return "LEFT";
        case Action::Right:
            return "RIGHT";
        case Action::Pause:
            return "PAUSE";
        case Action::Screenshot:
            return "SCREENSHOT";
        case Action::Diagnostics:
            return "DIAGNOSTICS";
        case Action::Fullscreen:
            break;
    }
    return "FULLSCREEN";
}

std::string ControlBindings::KeysText(Action action) {
    std::string text;
    for (Key key : Of(action).keys) {
        // The separator is added only when text already holds a name, so a single key stands
        // without a slash.
        text += (text.empty() ? "" : " / ") + engine::KeyName(key);
    }
    return text;
}

std::string ControlBindings::ButtonText(Action action) {
    auto button = Of(action).button;
    return button ? engine::ButtonName(*button) : "-";
}

}  // namespace Core
