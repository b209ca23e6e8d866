#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/Core/ControlBindings.h"

namespace GUI {

// The menu's page of controls: each action with its keys and its gamepad button. Pressing an
// action's key (or button) cell waits for the next key (or gamepad button) and binds it; one that
// another action has is refused, with a line saying so. A touch, or a press of the other kind,
// stops the wait. Reset
// puts every action back to its defaults. The page stands over the menu, whose focus waits. The
// page comes first in the frame: the press that answers a wait is taken from the frame, so that
// nothing after it (the page's focus, the diagnostics' key) acts on it as well.
class ControlsPage : public engine::Component {
public:
    static constexpr std::size_t kRows = std::size(Core::kActions);

    engine::Ref<engine::SceneObject> Page;
    // The menu's navigation, idle while the page is open.
    engine::Ref<engine::FocusNavigator> MenuFocus;
    // The menu's buttons, put away while the page stands over them so that no touch reaches them.
    std::vector<engine::Ref<engine::SceneObject>> MenuItems;
    // For each action, in the order of Core::kActions: the cells naming its keys and button.
    std::array<engine::Ref<engine::Button>, kRows> KeyCells;
    std::array<engine::Ref<engine::Button>, kRows> ButtonCells;
    engine::Ref<engine::Text> Message;

    void Open();
    void Close();
    void Reset();
    void ListenForKey(Core::Action action);
    void ListenForButton(Core::Action action);

    bool listening() const { return listening_.has_value(); }

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct Listening {
        Core::Action action;
        bool forKey;
        long sinceFrame;
    };

    void Listen(Core::Action action, bool forKey);
    // What the player pressed this frame for the wait, bound or refused; false when nothing was.
    bool TakePress(const Listening& wait);
    // Says whether the press was bound, or why it was refused.
    void Answer(const Listening& wait, const std::optional<std::string>& refused);
    void StopListening(const std::string& message);
    void ShowBindings() const;
    void ShowMenu(bool shown);

    std::optional<Listening> listening_;
};

}  // namespace GUI
