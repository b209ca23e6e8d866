#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Viewport.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

// A rectangle of a canvas. Its centre is the anchor point of the canvas plus the object's
// position relative to the canvas object, in canvas units; its size grows with the object's
// scale, so the scale effects work on the interface too.
class UiElement : public Component {
public:
    // Fraction of the canvas: (0, 0) bottom left, (1, 1) top right.
    Vec2 anchor{0.5f, 0.5f};
    // Canvas units.
    Vec2 size{200, 50};

    // Where the element stands in the window.
    virtual ScreenRect Rect(const Viewport& viewport) const;
    ScreenRect Rect() const { return Rect(Viewport::Current()); }
    // The object's scale on x, as drawn: 1 draws the element at its authored size.
    float drawScale() const;

protected:
    UiElement() = default;
    // A rectangle of `size` scaled by the object, centred on `centre` (window pixels).
    ScreenRect RectAround(Vec2 centre, const Viewport& viewport) const;
};

}  // namespace engine
