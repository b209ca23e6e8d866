#pragma once

#include "engine/core/Vector.h"

namespace engine {

// A rectangle in window pixels, from its top-left corner.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine
