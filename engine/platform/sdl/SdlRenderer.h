#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/platform/sdl/DamageRegion.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/Viewport.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlWindow;
class SdlTextures;
class SdlTextCache;
class SdlSpriteCache;
class SdlDrawList;

struct SdlRendererOptions {
    // Folder of pixel-art files turned into textures at start; empty: none.
    std::string spriteFolder;
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    bool vsync = true;
};

// Draws each frame into the window: the letterboxed view's background, every shown sprite by
// draw order through the main camera, then the canvases; carries out screenshot requests; then
// presents. Presenting waits for the display when vsync is available. A frame that would draw
// what the window already shows is not drawn again, and with the software renderer only what
// changed since the frame shown is drawn again. It draws with the GPU
// renderer or SDL's software renderer, as the window's pick says (and says once in the log);
// either way opaque things are drawn without blending, unturned pictures are copied without
// the rotation path and nothing outside the view is drawn, so every pixel is written about once.
class SdlRenderer : public EngineSystem {
public:
    // Throws std::runtime_error when no renderer can be made for the window.
    SdlRenderer(SdlWindow& window, const SdlRendererOptions& options = {});
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void Render() override;

    // Inside the letterboxed view; the bars around it stay black.
    Color background{0, 0, 0, 1};

    SDL_Renderer* native() const { return renderer_; }
    bool vsync() const { return vsync_; }
    const PixelArtLibrary& pictures() const { return pictures_; }

private:
    // Writes the frame's drawing into the list, drawing nothing yet.
    void WriteScene(const Viewport& view);
    void DrawScene(int width, int height);
    // Draws again only where this frame's list differs from the one shown; false (drawing
    // nothing) where the window's pixels cannot be trusted or most of the view changed.
    bool DrawChanges(int width, int height, bool exposed);
    Color ClearColour() const;
    SDL_Color ClearPixel() const;
    SDL_Surface* WindowPixels() const;
    void ClearBackground(const SDL_Rect& view, int width, int height);
    void TakeCaptures();

    SdlWindow& window_;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    PixelArtLibrary pictures_;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlTextCache> text_;
    // Only for the software renderer: a GPU scales and tints as it copies, for nothing.
    std::unique_ptr<SdlSpriteCache> prepared_;
    // The software renderer draws into the window's own pixels, which stay between frames; a
    // GPU's back buffer is not kept.
    bool keepsPixels_ = false;
    DamageRegion damage_;
    std::vector<std::string> captures_;
    // This frame's drawing, and the last one presented with what it was drawn on.
    std::unique_ptr<SdlDrawList> list_;
    std::unique_ptr<SdlDrawList> shown_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    Color shownBackground_;
};

}  // namespace engine
