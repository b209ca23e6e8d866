/*
 * Rebinds controls through one piece of state, listening_, which is set while a cell waits for a
 * press and empty otherwise. A cell's press enters through Listen, Update looks for the answer in
 * later frames, and TakePress passes it to ControlBindings. Apart from Close, whatever ends a wait
 * goes through StopListening, which also redraws the cells and so removes the dots that Listen put
 * there.
 */
#include "game/GUI/ControlsPage.h"

#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace GUI {

namespace {

using Core::Action;
using Core::ControlBindings;

// The enumerator's value is the index into both cell arrays, so the actions must count up from 0
// in the order of Core::kActions.
std::size_t Row(Action action) {
    return static_cast<std::size_t>(action);
}

constexpr const char* kHint = "PRESS A CELL, THEN THE KEY OR BUTTON FOR IT";

}  // namespace

void ControlsPage::OnCreate() {
    ShowBindings();
}

void ControlsPage::Open() {
    ShowMenu(false);
    engine::Required(Page, "Page").SetActive(true);
    StopListening(kHint);
}

void ControlsPage::Close() {
    // The cells are not redrawn here; the next Open does that through StopListening.
    listening_.reset();
    engine::Required(Page, "Page").SetActive(false);
    ShowMenu(true);
}

void ControlsPage::Reset() {
    ControlBindings::ResetAll();
    StopListening("EVERY ACTION IS BACK ON ITS DEFAULT KEYS AND BUTTONS");
}

void ControlsPage::ListenForKey(Action action) {
    Listen(action, true);
}

void ControlsPage::ListenForButton(Action action) {
    Listen(action, false);
}

void ControlsPage::Listen(Action action, bool forKey) {
    // The press that chose the cell is not the one to bind: the wait starts with the next frame.
    listening_ = Listening{action, forKey, engine::Time::frameCount()};
    auto& cells = forKey ? KeyCells : ButtonCells;
    engine::Required(cells[Row(action)], "a cell").label = "...";
    engine::Required(Message, "Message").text =
        forKey ? "PRESS THE KEY FOR " + ControlBindings::Label(action)
               : "PRESS THE GAMEPAD BUTTON FOR " + ControlBindings::Label(action);
}

void ControlsPage::Update() {
    // A wait begun in frame 100 first looks at the input in frame 101.
    if (!listening_ || engine::Time::frameCount() <= listening_->sinceFrame) {
        return;
    }
    // Presses come before touches: if both arrive in one frame, the press decides and the touch is
    // not looked at.
    if (TakePress(*listening_)) {
        return;
    }
    if (!engine::Input::touches().empty()) {
        StopListening(kHint);
    }
}

bool ControlsPage::TakePress(const Listening& wait) {
    const engine::Input::State& input = engine::Input::current();
    bool keyDown = !input.pressed.empty();
    bool namedButtonDown = !input.buttonsPressed.empty();
    if (!keyDown && !namedButtonDown && !input.otherButtonPressed) {
        return false;
    }
    if (wait.forKey && keyDown) {
        // Several keys pressed in the same frame still give one binding, the first in the
        // container's order.
        Answer(wait, ControlBindings::BindKey(wait.action, *input.pressed.begin()));
    } else if (!wait.forKey && namedButtonDown) {
        Answer(wait, ControlBindings::BindButton(wait.action, *input.buttonsPressed.begin()));
    } else {
        // A press of the other kind, or of a pad button the game has no name for, ends the wait.
        StopListening(kHint);
    }
    // Reached by a press that merely ended the wait as well as by one that was bound.
    engine::Input::TakeFrame();
    return true;
}

void ControlsPage::Answer(const Listening& wait, const std::optional<std::string>& refused) {
    // No value in `refused` means the binding was made; otherwise its text is shown as it stands.
    StopListening(refused.value_or(ControlBindings::Label(wait.action) + " IS BOUND"));
}

void ControlsPage::StopListening(const std::string& message) {
    listening_.reset();
    engine::Required(Message, "Message").text = message;
    ShowBindings();
}

void ControlsPage::ShowMenu(bool shown) {
    engine::Required(MenuFocus, "MenuFocus").SetEnabled(shown);
    for (const auto& item : MenuItems) {
        engine::Required(item, "a menu item").SetActive(shown);
    }
}

void ControlsPage::ShowBindings() const {
    for (Action action : Core::kActions) {
        // Unset cells are skipped here, whereas Listen requires the cell it marks.
        if (KeyCells[Row(action)].exists()) {
            KeyCells[Row(action)]->label = ControlBindings::KeysText(action);
        }
        if (ButtonCells[Row(action)].exists()) {
            ButtonCells[Row(action)]->label = ControlBindings::ButtonText(action);
        }
    }
}

}  // namespace GUI
