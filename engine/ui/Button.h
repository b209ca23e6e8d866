#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiElement.h"

namespace engine {

// A rectangle with a label that runs `onClick` when a touch (or the mouse) is pressed and
// released inside it. Only touches that begin while the button is live count, so a finger
// already down when the button appears cannot click it. Keys and gamepads reach it through the
// focus (FocusNavigator): the focused button is drawn framed and Press() clicks it.
class Button : public UiElement {
public:
    std::string label;
    // Canvas units.
    float fontSize = 28;
    Color color{0.16f, 0.42f, 0.85f, 1};
    Color labelColor{1, 1, 1, 1};
    bool interactable = true;
    // Keys and gamepad buttons act on this one; set by the focus navigation.
    bool focused = false;
    ResponseList<> onClick;

    Button() { size = {240, 64}; }
    explicit Button(std::string text) : Button() { label = std::move(text); }

    bool pressed() const { return pressedFinger_.has_value(); }
    // A click from a key or a gamepad: heard only while the button is live and interactable.
    void Press();
    // The colour drawn: dimmed while not interactable, darker while pressed.
    Color displayColor() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Track(const std::vector<int>& fingersBefore, bool inputWasSeen);

    std::vector<int> fingers_;
    long lastFrame_ = -2;
    std::optional<int> pressedFinger_;
    Vec2 lastPosition_;
};

}  // namespace engine
