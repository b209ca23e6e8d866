/*
 * Compares the window's shape with 16:9 to find the side that limits the view, then halves the
 * space left over: a 1000 x 720 window gives 1000 x 562.5 at y 78.75.
 */
#include "engine/render/Viewport.h"

#include "engine/platform/Input.h"

namespace engine {

Viewport Viewport::Letterbox(int windowWidth, int windowHeight) {
    // A size of zero or less counts as 1, which keeps the divisions below defined.
    float w = static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    float h = static_cast<float>(windowHeight > 0 ? windowHeight : 1);
    Viewport v;
    if (w / h > kAspect) {
        v.height = h;
        v.width = h * kAspect;
    } else {
        v.width = w;
        v.height = w / kAspect;
    }
    v.x = (w - v.width) / 2;
    v.y = (h - v.height) / 2;
    return v;
}

Viewport Viewport::Current() {
    return Letterbox(Input::screenWidth(), Input::screenHeight());
}

}  // namespace engine
