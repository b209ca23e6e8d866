#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A rectangle's edges on whole pixels, each to the nearest: both renderers then cover the same
// pixels and sample a picture at the same places, where they would otherwise round fractional
// edges each their own way. Never less than a pixel across.
inline SDL_Rect PixelSnap(const SDL_FRect& r) {
    int left = static_cast<int>(std::lround(r.x));
    int top = static_cast<int>(std::lround(r.y));
    int right = static_cast<int>(std::lround(r.x + r.w));
    int bottom = static_cast<int>(std::lround(r.y + r.h));
    return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

}  // namespace engine
