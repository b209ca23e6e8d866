#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ResponseList.h"
#include "engine/ui/Button.h"

namespace engine {

// Keyboard and gamepad play of a screen's buttons. One of them holds the focus: the arrows, the
// d-pad or the stick move it along the list (wrapping round, passing over buttons that are
// hidden or not interactable), Enter or A press it, Escape or B call `onBack`. A button that
// appears takes the focus, so a dialog's button is ready for the key that answers it.
class FocusNavigator : public Component {
public:
    // In the order the focus travels.
    std::vector<Ref<Button>> Buttons;
    // Left and right move the focus too; off where they steer the ship.
    bool SideKeysMove = false;
    ResponseList<> onBack;

    // The button holding the focus, or nullptr.
    Button* focusedButton() const { return focus_.tryGet(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void FollowAppearances();
    int RequestedStep();
    void Move(int step);
    void ShowFocus() const;
    static bool Navigable(const Button* button);

    Ref<Button> focus_;
    std::set<std::uint64_t> shownBefore_;
    float lastStick_ = 0;
};

}  // namespace engine
