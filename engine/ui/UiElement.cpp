/*
 * Turns anchor, object position and scale into a rectangle in window pixels. Rect finds the centre
 * in canvas units and converts it; RectAround takes a centre already in pixels, so a subclass can
 * supply its own.
 */
#include "engine/ui/UiElement.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ScreenRect UiElement::Rect(const Viewport& viewport) const {
    Vec2 offset = sceneObject().position().xy();
    if (const Canvas* canvas = Canvas::Of(sceneObject())) {
        offset = offset - canvas->sceneObject().position().xy();
    }
    // Anchor (0.5, 1) with offset (0, -40) gives the centre (640, 680).
    Vec2 centre{anchor.x * Canvas::kReferenceWidth + offset.x,
                anchor.y * Canvas::kReferenceHeight + offset.y};
    return RectAround(Canvas::ToScreen(centre, viewport), viewport);
}

float UiElement::drawScale() const {
    return std::fabs(sceneObject().lossyScale().x);
}

ScreenRect UiElement::RectAround(Vec2 centre, const Viewport& viewport) const {
    Vec3 scale = sceneObject().lossyScale();
    float s = Canvas::Scale(viewport);
    // A mirrored object has a negative scale; the absolute value keeps the width positive, as
    // ScreenRect::Contains needs.
    float w = size.x * std::fabs(scale.x) * s;
    float h = size.y * std::fabs(scale.y) * s;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace engine
