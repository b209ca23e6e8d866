#pragma once

#include "engine/core/Vector.h"

namespace engine {

// The part of the window, in window pixels, where the 16:9 view is drawn; the rest of a
// window of another shape stays black.
struct Viewport {
    static constexpr float kAspect = 16.0f / 9.0f;

    float x = 0;
    float y = 0;
    float width = 1280;
    float height = 720;

    // The largest 16:9 rectangle centred in a window of this pixel size.
    static Viewport Letterbox(int windowWidth, int windowHeight);
    // The letterboxed view of the window size the platform reported this frame.
    static Viewport Current();

    bool Contains(Vec2 screen) const {
        return screen.x >= x && screen.x < x + width && screen.y >= y && screen.y < y + height;
    }
    bool operator==(const Viewport&) const = default;
};

}  // namespace engine
