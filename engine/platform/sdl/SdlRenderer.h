#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/render/PixelArtLibrary.h"

struct SDL_Renderer;

namespace engine {

class SdlWindow;
class SdlTextures;
class SdlTextCache;

struct SdlRendererOptions {
    // Folder of pixel-art files turned into textures at start; empty: none.
    std::string spriteFolder;
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    bool vsync = true;
};

// Draws each frame into the window: the letterboxed view's background, every shown sprite by
// draw order through the main camera, then the canvases; carries out screenshot requests; then
// presents. Presenting waits for the display when vsync is available.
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
    void DrawScene();
    void TakeCaptures();

    SdlWindow& window_;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    PixelArtLibrary pictures_;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlTextCache> text_;
    std::vector<std::string> captures_;
};

}  // namespace engine
