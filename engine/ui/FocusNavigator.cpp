/*
 * Moves one focus through a list of buttons and passes key and gamepad presses on to the button
 * that holds it. Each Update first settles the focus after buttons came or went, then applies the
 * requested step, marks the buttons, and only then handles confirm and back. A key that moves and
 * a key that confirms in the same frame therefore act on the newly focused button.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>

#include "engine/platform/Input.h"

namespace engine {

namespace {

// How far the stick must lean before it moves the focus once; it moves again only after
// coming back.
constexpr float kStickStep = 0.5f;

bool Pressed(Key key, GamepadButton button) {
    return Input::GetKeyDown(key) || Input::GetGamepadButtonDown(button);
}

}  // namespace

void FocusNavigator::Update() {
    FollowAppearances();
    if (int step = RequestedStep(); step != 0) {
        Move(step);
    }
    ShowFocus();
    if (Pressed(Key::Enter, GamepadButton::A)) {
        if (Button* button = focus_.tryGet()) {
            button->Press();
        }
    }
    if (Pressed(Key::Escape, GamepadButton::B)) {
        onBack.Invoke();
    }
}

void FocusNavigator::OnDisable() {
    focus_ = nullptr;
    // With this set empty, the buttons on show count as newly appeared at the next Update, so the
    // first navigable one takes the focus.
    shownBefore_.clear();
    ShowFocus();
}

bool FocusNavigator::Navigable(const Button* button) {
    return button != nullptr && button->isActiveAndEnabled() && button->interactable;
}

void FocusNavigator::FollowAppearances() {
    std::set<std::uint64_t> shown;
    Button* appeared = nullptr;
    for (const Ref<Button>& ref : Buttons) {
        Button* button = ref.tryGet();
        if (button == nullptr || !button->isActiveAndEnabled()) {
            continue;
        }
        shown.insert(button->id());
        // The first newcomer in list order wins. Buttons that are shown but not interactable are
        // remembered too, so becoming interactable later is not an appearance.
        if (appeared == nullptr && shownBefore_.count(button->id()) == 0 && Navigable(button)) {
            appeared = button;
        }
    }
    shownBefore_ = std::move(shown);
    if (appeared != nullptr) {
        focus_ = appeared;
    } else if (!Navigable(focus_.tryGet())) {
        // The search goes forward from the lost button's place, or from the start of the list if
        // that button no longer exists.
        Move(1);
    }
}

int FocusNavigator::RequestedStep() {
    float stick = Input::gamepadVertical();
    // Only crossing the threshold counts: going from 0.2 to 0.6 is a step, going on from 0.6 to
    // 0.9 is not.
    bool stickUp = stick >= kStickStep && lastStick_ < kStickStep;
    bool stickDown = stick <= -kStickStep && lastStick_ > -kStickStep;
    lastStick_ = stick;
    bool back = Pressed(Key::Up, GamepadButton::DpadUp) || stickUp;
    bool on = Pressed(Key::Down, GamepadButton::DpadDown) || stickDown;
    if (SideKeysMove) {
        back = back || Pressed(Key::Left, GamepadButton::DpadLeft);
        on = on || Pressed(Key::Right, GamepadButton::DpadRight);
    }
    return (on ? 1 : 0) - (back ? 1 : 0);
}

void FocusNavigator::Move(int step) {
    int count = static_cast<int>(Buttons.size());
    Button* focused = focus_.tryGet();
    auto at =
        focused == nullptr ? Buttons.end() : std::find(Buttons.begin(), Buttons.end(), focused);
    // Without a focus, a step forward lands on the first button and a step back on the last.
    int index = at == Buttons.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - Buttons.begin());
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the index from going negative: with 4 buttons, a step back from 0
        // gives (-1 + 4) % 4 = 3. The last try comes back to the starting button, so a lone
        // navigable button keeps the focus.
        index = ((index + step) % count + count) % count;
        if (Navigable(Buttons[index].tryGet())) {
            focus_ = Buttons[index];
            return;
        }
    }
    focus_ = nullptr;
}

void FocusNavigator::ShowFocus() const {
    for (const Ref<Button>& ref : Buttons) {
        if (Button* button = ref.tryGet()) {
            button->focused = button == focus_.tryGet();
        }
    }
}

}  // namespace engine
