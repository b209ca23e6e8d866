#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace engine {

// The look of the services' views, and the pieces they are made of: a dimmed backdrop, a framed
// panel with a title and the hint how to close it, texts and boxes placed in canvas units from
// the middle of the screen.
class ViewLayout {
public:
    static constexpr Color kText{0.8f, 0.95f, 1, 1};
    static constexpr Color kDim{0.5f, 0.62f, 0.75f, 1};
    static constexpr Color kAccent{0.35f, 0.85f, 1, 1};
    static constexpr Color kGold{1, 0.82f, 0.3f, 1};
    static constexpr Color kTrack{0.14f, 0.19f, 0.3f, 1};
    static constexpr float kPanelWidth = 1060;
    static constexpr float kPanelHeight = 660;
    static constexpr float kTitleY = 280;
    static constexpr float kHintY = -298;

    // A canvas over everything else, framing a panel titled `title`.
    ViewLayout(const std::string& name, const std::string& title);

    SceneObject& root() const { return root_; }

    // A text whose rectangle runs from `left` to `left + width`, centred on `y`.
    Text& Label(const std::string& text, float left, float y, float width, float fontSize,
                Color color, TextAlign align = TextAlign::Left) const;
    void Box(float left, float y, float width, float height, Color color) const;
    // A bar filled from the left to `fraction` of its width.
    void Bar(float left, float y, float width, float height, float fraction, Color fill) const;

private:
    SceneObject& root_;
};

}  // namespace engine
