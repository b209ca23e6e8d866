#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/platform/sdl/RendererPick.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlInput;

struct SdlWindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Last Line";
    RendererChoice renderer = RendererChoice::Auto;
    // False for a window that only shows a game played from elsewhere (a replay): the player's
    // input, focus and resizing reach no one; closing the window still quits.
    bool playerInput = true;
    // Asked once a frame, after the frame's input was read: true toggles fullscreen, for a game
    // whose player chooses the key. Unset, F11 does.
    std::function<bool()> fullscreenAsked;
};

// The game's window and the single SDL event pump. Each frame it paces, reads every pending
// event into Input, and tells the engine about closing and focus. F11 and Alt+Enter toggle
// fullscreen; the 16:9 view is letterboxed into whatever shape the window takes. The window is
// made once, at its final size, and made for the renderer picked for it: a GL window only when
// the GPU renderer is to draw, since SDL would otherwise make it again for GL.
class SdlWindow : public EngineSystem {
public:
    // Throws std::runtime_error when SDL's video cannot start or the window cannot open.
    explicit SdlWindow(const SdlWindowOptions& options = {});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    void BeginFrame() override;
    // The display went away: the engine was asked to quit, and nothing more is drawn.
    bool displayLost() const;

    SDL_Window* native() const { return window_; }
    RendererChoice rendererChoice() const { return rendererChoice_; }
    // Made before the window; the renderer may still turn from the GPU to software once GL
    // names itself.
    const RendererPick& rendererPick() const { return rendererPick_; }
    bool fullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    // The size the window opened at: the one asked for, clamped to the display.
    int openedWidth() const { return openedWidth_; }
    int openedHeight() const { return openedHeight_; }
    // Whether the system asked for the window's picture again since the last call (it was
    // uncovered, or shown anew).
    bool TakeExposed();
    // The drawable size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

private:
    std::function<bool()> fullscreenAsked_;
    // Starts a frame no sooner than the display can show it, sleeping until then: presenting
    // does not wait for the display everywhere (never with the software renderer).
    void Pace();
    void HandleWindowEvent(const SDL_Event& event);
    void Quit();
    bool IsFullscreenToggle(const SDL_Event& event) const;
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlInput> input_;
    RendererChoice rendererChoice_ = RendererChoice::Auto;
    RendererPick rendererPick_;
    std::chrono::steady_clock::time_point nextFrame_{};
    double minFrameSeconds_ = 1.0 / 60.0;
    bool playerInput_ = true;
    int openedWidth_ = 0;
    int openedHeight_ = 0;
    bool exposed_ = true;
};

}  // namespace engine
