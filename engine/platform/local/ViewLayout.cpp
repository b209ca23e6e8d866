/*
 * Builds a view out of scene objects under one root. The constructor makes the root and its
 * canvas, then adds the backdrop, frame, panel, title and hint through the same Box and Label that
 * callers use for their own content. Bar is made of Boxes in turn.
 */
#include "engine/platform/local/ViewLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Above the game's own screens.
constexpr int kCanvasOrder = 1000;
constexpr Color kBackdrop{0.01f, 0.02f, 0.06f, 0.88f};
constexpr Color kPanel{0.05f, 0.08f, 0.16f, 1};
constexpr float kFrame = 3;
constexpr float kTitleSize = 40;
constexpr float kHintSize = 17;

}  // namespace

ViewLayout::ViewLayout(const std::string& name, const std::string& title)
    : root_(Engine::Get().CreateObject(name)) {
    root_.AddComponent<Canvas>().order = kCanvasOrder;
    Box(-Canvas::kReferenceWidth / 2, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight,
        kBackdrop);
    // This box reaches 3 units past the panel on each side, 1066 by 666 against 1060 by 660, and
    // the rim the panel leaves uncovered is the frame.
    Box(-kPanelWidth / 2 - kFrame, 0, kPanelWidth + 2 * kFrame, kPanelHeight + 2 * kFrame, kAccent);
    Box(-kPanelWidth / 2, 0, kPanelWidth, kPanelHeight, kPanel);
    Label(title, -kPanelWidth / 2, kTitleY, kPanelWidth, kTitleSize, kText, TextAlign::Center);
    Label("ESC, A CLICK OR A GAMEPAD BUTTON CLOSES THIS VIEW", -kPanelWidth / 2, kHintY,
          kPanelWidth, kHintSize, kDim, TextAlign::Center);
}

Text& ViewLayout::Label(const std::string& text, float left, float y, float width, float fontSize,
                        Color color, TextAlign align) const {
    SceneObject& host = Engine::Get().CreateObject("Text", &root_);
    auto& label = host.AddComponent<Text>(text, fontSize);
    label.size = {width, fontSize * 1.5f};
    label.color = color;
    label.alignment = align;
    // The position is the middle of the rectangle, not its left edge: left -530 with width 1060
    // gives x 0.
    host.setLocalPosition({left + width / 2, y, 0});
    return label;
}

void ViewLayout::Box(float left, float y, float width, float height, Color color) const {
    SceneObject& host = Engine::Get().CreateObject("Box", &root_);
    auto& box = host.AddComponent<Image>();
    box.size = {width, height};
    box.color = color;
    host.setLocalPosition({left + width / 2, y, 0});
}

void ViewLayout::Bar(float left, float y, float width, float height, float fraction,
                     Color fill) const {
    Box(left, y, width, height, kTrack);
    // A fraction of 1.4 fills the whole track and no more; at 0 or below, only the track is drawn.
    float filled = width * std::clamp(fraction, 0.0f, 1.0f);
    if (filled > 0) {
        Box(left, y, filled, height, fill);
    }
}

}  // namespace engine
