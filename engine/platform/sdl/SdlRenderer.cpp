#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/sdl/ColorByte.h"
#include "engine/platform/sdl/DamageRegion.h"
#include "engine/platform/sdl/SdlDrawList.h"
#include "engine/platform/sdl/SdlFrameCapture.h"
#include "engine/platform/sdl/SdlSpriteCache.h"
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

SDL_Rect ViewRect(const Viewport& view) {
    return {static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
            static_cast<int>(view.height)};
}

// Past this share of the view, drawing only the changes saves too little to be worth its walk.
constexpr double kMostChangedShare = 0.6;

// The GL renderer string of the current GL context, or "" when there is none.
std::string GlRendererName() {
    using GetString = const GLubyte* (*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool IsGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 &&
           std::string_view(info.name).substr(0, 6) == "opengl";
}

// The GPU renderer, unless the window was made for software or GL turns out to draw on the CPU.
SDL_Renderer* OpenGpu(SdlWindow& window, bool vsync, RendererPick& pick) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window.native(), -1, flags);
    if (renderer == nullptr) {
        pick = {false, std::string("no GPU renderer could be made: ") + SDL_GetError()};
        return nullptr;
    }
    std::string gl = IsGl(renderer) ? GlRendererName() : "";
    if (auto instead = RendererPick::AfterGl(window.rendererChoice(), gl)) {
        SDL_DestroyRenderer(renderer);
        pick = *instead;
        return nullptr;
    }
    if (!gl.empty()) {
        pick.reason += " (GL renderer \"" + gl + "\")";
    }
    return renderer;
}

SDL_Renderer* Open(SdlWindow& window, bool vsync) {
    RendererPick pick = window.rendererPick();
    SDL_Renderer* renderer = pick.gpu ? OpenGpu(window, vsync, pick) : nullptr;
    if (renderer == nullptr) {
        // The window's own pixels, written by the CPU and sent to the display as they are:
        // without this SDL would hand them to a GL texture every frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    Log::Info(fmt::format("Drawing with {}: {}",
                          pick.gpu ? "the GPU renderer" : "SDL's software renderer", pick.reason));
    return renderer;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, const SdlRendererOptions& options)
    : window_(window),
      renderer_(Open(window, options.vsync)),
      list_(std::make_unique<SdlDrawList>()),
      shown_(std::make_unique<SdlDrawList>()) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Loaded for the screenshots; never unloaded, as other parts of the program may use it.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    if (!options.spriteFolder.empty()) {
        pictures_.LoadFolder(options.spriteFolder);
    }
    textures_ = std::make_unique<SdlTextures>(renderer_, pictures_);
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    text_ = std::make_unique<SdlTextCache>(renderer_, options.fontFile, software);
    if (software) {
        prepared_ = std::make_unique<SdlSpriteCache>(renderer_);
    }
    keepsPixels_ = software;
    ScreenCapture::SetHandler([this](const std::string& path) { captures_.push_back(path); });
}

SdlRenderer::~SdlRenderer() {
    ScreenCapture::SetHandler({});
    prepared_.reset();
    text_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::Render() {
    if (window_.displayLost()) {
        // What the window shows when it comes back is nobody's guess.
        shownWidth_ = 0;
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    list_->Clear();
    Viewport view = Viewport::Letterbox(w, h);
    WriteScene(view);
    if (keepsPixels_) {
        // A GPU clears its whole picture for next to nothing.
        list_->FindCoveredRows(ViewRect(view));
    }
    bool exposed = window_.TakeExposed();
    // The same list, size and background as last frame's draw the same picture, which the
    // window still shows (unless the system asked for it again, or a screenshot needs it).
    bool same = *list_ == *shown_ && w == shownWidth_ && h == shownHeight_ &&
                background == shownBackground_ && captures_.empty() && !exposed;
    if (!same) {
        if (!DrawChanges(w, h, exposed)) {
            DrawScene(w, h);
        }
        TakeCaptures();
        SDL_RenderPresent(renderer_);
        std::swap(list_, shown_);
        shownWidth_ = w;
        shownHeight_ = h;
        shownBackground_ = background;
    }
    text_->Sweep();
    if (prepared_) {
        prepared_->EndFrame();
    }
}

void SdlRenderer::WriteScene(const Viewport& view) {
    SdlSpritePainter sprites(*list_, *textures_, prepared_.get(), ClearColour());
    for (const Sprite* s : Sprite::Drawable()) {
        sprites.Draw(*s, Camera::main(), view);
    }
    SdlUiPainter ui(*list_, *textures_, *text_);
    for (const Canvas* c : Canvas::Drawable()) {
        ui.Draw(*c, view);
    }
}

void SdlRenderer::DrawScene(int w, int h) {
    SDL_Rect clip = ViewRect(Viewport::Letterbox(w, h));
    ClearBackground(clip, w, h);
    SDL_RenderSetClipRect(renderer_, &clip);
    list_->Draw(renderer_, WindowPixels());
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::DrawChanges(int w, int h, bool exposed) {
    if (!keepsPixels_ || exposed || w != shownWidth_ || h != shownHeight_ ||
        background != shownBackground_) {
        return false;
    }
    damage_.Reset(ViewRect(Viewport::Letterbox(w, h)));
    list_->AddChangesFrom(*shown_, damage_);
    list_->HoldWholeWhatCutsWouldChange(damage_);
    damage_.Seal();
    if (damage_.share() > kMostChangedShare) {
        return false;
    }
    list_->Draw(renderer_, damage_, ClearPixel(), WindowPixels());
    return true;
}

// The window's own pixels, which the software renderer draws in.
SDL_Surface* SdlRenderer::WindowPixels() const {
    return keepsPixels_ ? SDL_GetWindowSurface(window_.native()) : nullptr;
}

// A background that lets the black through, mixed with it.
Color SdlRenderer::ClearColour() const {
    float a = Clamp01(background.a);
    return {background.r * a, background.g * a, background.b * a, 1};
}

SDL_Color SdlRenderer::ClearPixel() const {
    Color clear = ClearColour();
    return {ColorByte(clear.r), ColorByte(clear.g), ColorByte(clear.b), 255};
}

// Every pixel once and without blending: the view in its background colour (but where opaque
// rows cover it), the bars around it black.
void SdlRenderer::ClearBackground(const SDL_Rect& view, int width, int height) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    list_->FillUncovered(renderer_, view, ClearPixel());
    const SDL_Rect bars[] = {
        {0, 0, width, view.y},
        {0, view.y + view.h, width, height - view.y - view.h},
        {0, view.y, view.x, view.h},
        {view.x + view.w, view.y, width - view.x - view.w, view.h},
    };
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_RenderFillRect(renderer_, &bar);
        }
    }
}

void SdlRenderer::TakeCaptures() {
    for (const auto& path : captures_) {
        SdlFrameCapture::Save(renderer_, path);
    }
    captures_.clear();
}

}  // namespace engine
