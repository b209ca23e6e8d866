/*
 * Draws textures by writing into the surface's memory itself, provided the renderer is SDL's
 * software one and the pixel formats fit. Both copies run the same course: refuse what they cannot
 * do, cut the target to the clip and the surface, flush, lock the texture, write, unlock. The
 * checks and the lock come before the first write, so after a false result the caller can still
 * draw the same thing another way without drawing it twice.
 */
#include "engine/platform/sdl/StraightCopy.h"

#include <cstring>

namespace engine {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The row copy moves raw bytes without converting them, so the two formats must be identical, not
// merely of the same pixel size.
bool SameFormat(SDL_Texture* texture, const SDL_Surface& pixels) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == pixels.format->format;
}

// The area of `at` within `clip` and the pixels; false when there is none.
bool Within(const SDL_Surface& pixels, const SDL_Rect& at, const SDL_Rect& clip, SDL_Rect& area) {
    // SDL_IntersectRect is false for empty rectangles too, so success also promises that `at` and
    // `area` have a width and height above zero.
    const SDL_Rect bounds{0, 0, pixels.w, pixels.h};
    SDL_Rect within;
    return SDL_IntersectRect(&clip, &bounds, &within) && SDL_IntersectRect(&at, &within, &area);
}

// SDL's blend of one tinted picture pixel over one window pixel, to the same rounding.
Uint32 Blend(Uint32 over, Uint32 under, SDL_Color tint) {
    // The picture's own alpha is scaled by the tint's. At zero the window pixel stays, less its
    // unused top byte.
    Uint32 a = (over >> 24) * tint.a / 255;
    if (a == 0) {
        return under & 0xffffffu;
    }
    Uint32 r = (over >> 16 & 0xffu) * tint.r / 255;
    Uint32 g = (over >> 8 & 0xffu) * tint.g / 255;
    Uint32 b = (over & 0xffu) * tint.b / 255;
    // Each product is divided by 255 and cut down on its own before the sum; adding first would
    // round differently. With a = 128, 200 over 100 gives 100 + 49 = 149.
    if (a < 255) {
        r = r * a / 255 + (255 - a) * (under >> 16 & 0xffu) / 255;
        g = g * a / 255 + (255 - a) * (under >> 8 & 0xffu) / 255;
        b = b * a / 255 + (255 - a) * (under & 0xffu) / 255;
    }
    return r << 16 | g << 8 | b;
}

}  // namespace

bool CopyRowsStraight(SDL_Renderer* renderer, SDL_Surface& pixels, SDL_Texture* texture,
                      const SDL_Rect& source, const SDL_Rect& at, const SDL_Rect& clip) {
    // Only the software renderer's locked texture holds its picture: a GPU's is a blank to fill.
    if (source.w != at.w || source.h != 1 || SDL_MUSTLOCK(&pixels) || !IsSoftware(renderer) ||
        !SameFormat(texture, pixels)) {
        return false;
    }
    SDL_Rect area;
    if (!Within(pixels, at, clip, area)) {
        // With nothing visible the copy is already complete, so this counts as success.
        return true;
    }
    // What SDL has queued is drawn first, to keep the order.
    SDL_RenderFlush(renderer);
    // What the clip cuts off the left is skipped in the source too: with `at.x` 10 and `area.x`
    // 15, reading starts 5 pixels into the row.
    SDL_Rect from{source.x + area.x - at.x, source.y, area.w, 1};
    void* row = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &from, &row, &pitch) != 0) {
        return false;
    }
    const int bytes = pixels.format->BytesPerPixel;
    auto* to = static_cast<Uint8*>(pixels.pixels) + area.y * pixels.pitch + area.x * bytes;
    // The same source row is written again for each target row. The step is the pitch, not the
    // width, since a surface's rows may be padded.
    for (int y = 0; y < area.h; ++y, to += pixels.pitch) {
        std::memcpy(to, row, static_cast<std::size_t>(area.w) * bytes);
    }
    SDL_UnlockTexture(texture);
    return true;
}

bool CopyScaledStraight(SDL_Renderer* renderer, SDL_Surface& pixels, SDL_Texture* texture,
                        const SDL_Rect* source, const SDL_Rect& at, const SDL_Rect& clip,
                        SDL_Color tint) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    // Blend's shifts fit just these two layouts: alpha in the top byte of the picture's pixels,
    // and no alpha in the window's.
    if (pixels.format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(&pixels) ||
        !IsSoftware(renderer) ||
        SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    const SDL_Rect from = source != nullptr ? *source : SDL_Rect{0, 0, width, height};
    SDL_Rect area;
    if (from.w <= 0 || from.h <= 0 || !Within(pixels, at, clip, area)) {
        return true;
    }
    SDL_RenderFlush(renderer);
    void* picture = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &from, &picture, &pitch) != 0) {
        return false;
    }
    // SDL's nearest pixel: steps in 16.16 fixed point, starting half a step in.
    const Uint64 stepX = (static_cast<Uint64>(from.w) << 16) / static_cast<Uint64>(at.w);
    const Uint64 stepY = (static_cast<Uint64>(from.h) << 16) / static_cast<Uint64>(at.h);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // Counted from `at`, not from the clipped area, so clipping does not shift the sampling.
        // The half step start keeps the result below `from.h`.
        Uint64 sourceY = (stepY / 2 + static_cast<Uint64>(y - at.y) * stepY) >> 16;
        const auto* over = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture) +
                                                           sourceY * static_cast<Uint64>(pitch));
        auto* under =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels.pixels) + y * pixels.pitch) +
            area.x;
        Uint64 sourceX = stepX / 2 + static_cast<Uint64>(area.x - at.x) * stepX;
        for (int x = 0; x < area.w; ++x, sourceX += stepX) {
            under[x] = Blend(over[sourceX >> 16], under[x], tint);
        }
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace engine
