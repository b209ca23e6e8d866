#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/platform/sdl/SdlFrameCapture.h"
#include "engine/platform/sdl/SdlSpritePainter.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

SDL_Renderer* MakeRenderer(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (r == nullptr) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    return r;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f);
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, const SdlRendererOptions& options)
    : window_(window), renderer_(MakeRenderer(window.native(), options.vsync)) {
    SDL_RendererInfo info;
    vsync_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Loaded for the screenshots; never unloaded, as other parts of the program may use it.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    if (!options.spriteFolder.empty()) {
        pictures_.LoadFolder(options.spriteFolder);
    }
    textures_ = std::make_unique<SdlTextures>(renderer_, pictures_);
    text_ = std::make_unique<SdlTextCache>(renderer_, options.fontFile);
    ScreenCapture::SetHandler([this](const std::string& path) { captures_.push_back(path); });
}

SdlRenderer::~SdlRenderer() {
    ScreenCapture::SetHandler({});
    text_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::Render() {
    if (window_.displayLost()) {
        return;
    }
    DrawScene();
    TakeCaptures();
    SDL_RenderPresent(renderer_);
    text_->Sweep();
}

void SdlRenderer::DrawScene() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Viewport view = Viewport::Letterbox(w, h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                  static_cast<int>(view.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b),
                           Byte(background.a));
    SDL_RenderFillRect(renderer_, &clip);
    SdlSpritePainter sprites(renderer_, *textures_);
    for (const Sprite* s : Sprite::Drawable()) {
        sprites.Draw(*s, Camera::main(), view);
    }
    SdlUiPainter ui(renderer_, *textures_, *text_);
    for (const Canvas* c : Canvas::Drawable()) {
        ui.Draw(*c, view);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::TakeCaptures() {
    for (const auto& path : captures_) {
        SdlFrameCapture::Save(renderer_, path);
    }
    captures_.clear();
}

}  // namespace engine
