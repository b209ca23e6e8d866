/*
 * Reads the renderer's output back into a temporary RGB surface and encodes that as PNG or JPEG,
 * logging the outcome.
 */
#include "engine/platform/sdl/SdlFrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kJpegQuality = 90;

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first: for a shorter string the unsigned subtraction would wrap.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool SdlFrameCapture::Save(SDL_Renderer* renderer, const std::string& path) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        Log::Error(std::string("screenshot failed: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                   surface->pitch) == 0;
    if (ok) {
        // The test minds case, so a path ending in ".PNG" is written as JPEG.
        ok = (EndsWith(path, ".png") ? IMG_SavePNG(surface, path.c_str())
                                     : IMG_SaveJPG(surface, path.c_str(), kJpegQuality)) == 0;
    }
    if (ok) {
        Log::Info("screenshot written to " + path);
    } else {
        // Covers a failed read and a failed write alike, as SDL_image reports through SDL's error
        // text.
        Log::Error("cannot write the screenshot '" + path + "': " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
