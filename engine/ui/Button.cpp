/*
 * Turns the list of touches into clicks. Each Update compares the finger ids now down with those
 * of its previous run and lets Track begin, follow or end one press. That press lives in
 * pressedFinger_, which displayColor also reads, while Press invokes onClick without touching it.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace engine {

namespace {

constexpr float kPressedShade = 0.7f;
constexpr float kDimmedShade = 0.45f;
constexpr float kDimmedAlpha = 0.6f;

Color Shade(Color c, float factor, float alpha) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a * alpha};
}

}  // namespace

Color Button::displayColor() const {
    if (!interactable) {
        return Shade(color, kDimmedShade, kDimmedAlpha);
    }
    return pressed() ? Shade(color, kPressedShade, 1) : color;
}

void Button::Press() {
    if (isActiveAndEnabled() && interactable) {
        onClick.Invoke();
    }
}

void Button::Update() {
    // Touches held through frames in which this button did not run are not ours to take.
    bool inputWasSeen = lastFrame_ == Time::frameCount() - 1;
    lastFrame_ = Time::frameCount();
    std::vector<int> before = std::move(fingers_);
    // A moved-from vector has no specified contents, so it is emptied before it is filled again.
    fingers_.clear();
    for (const Touch& t : Input::touches()) {
        fingers_.push_back(t.fingerId);
    }
    Track(before, inputWasSeen);
}

void Button::Track(const std::vector<int>& fingersBefore, bool inputWasSeen) {
    if (!interactable) {
        pressedFinger_.reset();
        return;
    }
    const auto& touches = Input::touches();
    if (pressed()) {
        auto held = std::find_if(touches.begin(), touches.end(),
                                 [&](const Touch& t) { return t.fingerId == pressedFinger_; });
        if (held != touches.end()) {
            lastPosition_ = held->position;
            return;
        }
        // Cleared before the listeners run, so they already find the button released.
        pressedFinger_.reset();
        // The lifted touch has left the list, so its last recorded position decides: a finger that
        // slid outside before lifting does not click.
        if (Rect().Contains(lastPosition_)) {
            onClick.Invoke();
        }
        return;
    }
    for (const Touch& t : touches) {
        // After a gap in the updates the old finger list is stale, so no touch counts as new in
        // that frame; from the next one on, those fingers are in fingersBefore.
        bool isNew = inputWasSeen && std::find(fingersBefore.begin(), fingersBefore.end(),
                                               t.fingerId) == fingersBefore.end();
        if (isNew && Rect().Contains(t.position)) {
            pressedFinger_ = t.fingerId;
            lastPosition_ = t.position;
            return;
        }
    }
}

void Button::OnDisable() {
    pressedFinger_.reset();
    fingers_.clear();
}

}  // namespace engine
