/*
 * Loads a saved picture into RGB24 memory so that tests can read single pixels or count those
 * unlike a colour. A failed load leaves no surface, so ok() must hold before the size or pixels
 * are asked for.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/ScreenRect.h"

namespace sdl_test {

struct Rgb {
    int r, g, b;
};

// The pixels of a saved screenshot.
class Screenshot {
public:
    explicit Screenshot(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded != nullptr) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // The surface has one owner; a copy would free it a second time.
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    ~Screenshot() { SDL_FreeSurface(surface_); }

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Coordinates are not checked, so they must lie inside the picture. Rows are stepped by pitch,
    // which may exceed three bytes times the width.
    Rgb at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* px = row + x * 3;
        return {px[0], px[1], px[2]};
    }
    Rgb at(engine::Vec2 p) const { return at(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // Pixels of `rect` that differ from `colour` by more than a little.
    int CountUnlike(const engine::ScreenRect& rect, Rgb colour) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                Rgb p = at(x, y);
                // The three differences are summed: 20 in each channel makes 60 and is not
                // counted, 61 is.
                count +=
                    std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) >
                    60;
            }
        }
        return count;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace sdl_test
