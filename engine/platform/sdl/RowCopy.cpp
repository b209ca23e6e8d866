/*
 * Fills a band with one repeated texture row by locking that row and copying it into each visible
 * row of the surface. Whether the copy is possible is settled first, then the clipping, and only
 * then are SDL's queue flushed and the texture locked.
 */
#include "engine/platform/sdl/RowCopy.h"

#include <cstring>

namespace engine {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SameFormat(SDL_Texture* texture, const SDL_Surface& pixels) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == pixels.format->format;
}

}  // namespace

bool CopyRowsStraight(SDL_Renderer* renderer, SDL_Surface& pixels, SDL_Texture* texture,
                      const SDL_Rect& source, const SDL_Rect& at, const SDL_Rect& clip) {
    // Only the software renderer's locked texture holds its picture: a GPU's is a blank to fill.
    if (source.w != at.w || source.h != 1 || SDL_MUSTLOCK(&pixels) || !IsSoftware(renderer) ||
        !SameFormat(texture, pixels)) {
        return false;
    }
    // The clip is cut to the surface as well, so the copy never writes outside its pixels.
    const SDL_Rect bounds{0, 0, pixels.w, pixels.h};
    SDL_Rect within;
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &bounds, &within) || !SDL_IntersectRect(&at, &within, &area)) {
        // Nothing is visible, so the work counts as done and the caller need not draw it another
        // way.
        return true;
    }
    // What SDL has queued is drawn first, to keep the order.
    SDL_RenderFlush(renderer);
    // What the clip takes off the left is skipped in the source too: with at.x 10 and area.x 14,
    // reading starts 4 pixels into the row.
    SDL_Rect from{source.x + area.x - at.x, source.y, area.w, 1};
    void* row = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &from, &row, &pitch) != 0) {
        return false;
    }
    const int bytes = pixels.format->BytesPerPixel;
    auto* to = static_cast<Uint8*>(pixels.pixels) + area.y * pixels.pitch + area.x * bytes;
    for (int y = 0; y < area.h; ++y, to += pixels.pitch) {
        std::memcpy(to, row, static_cast<std::size_t>(area.w) * bytes);
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace engine
