/*
 * Opens the SDL window and runs the start of each frame. The constructor starts SDL, picks the
 * renderer, and only then creates the window, whose flags depend on that pick. BeginFrame waits
 * for the frame's turn, empties the event queue into window handling and input, and publishes the
 * input. Without playerInput_ the window still closes and toggles fullscreen, but events are not
 * passed on as input and focus changes are ignored.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdl/SdlDisplayLoss.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/X11DirectRendering.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// The display's rate, so that a frame never comes sooner than the screen can show it, even
// where presenting does not wait for the display.
double RefreshSeconds(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    // SDL reports a rate of 0 when it is unknown, which would divide by zero below, so 60 Hz
    // stands in. A 144 Hz display gives about 0.0069 seconds.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return 1.0 / 60.0;
    }
    return 1.0 / mode.refresh_rate;
}

// With no display SDL falls back on drivers that draw nowhere: a window there would be a game
// no one sees. They are for those who ask for them by name (tests, say).
bool ShowsAnything() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The hint reads the environment's SDL_VIDEODRIVER too.
    bool asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return asked || driver == nullptr ||
           (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0);
}

RendererPick PickRenderer(RendererChoice choice) {
    const char* named = SDL_GetCurrentVideoDriver();
    std::string driver = named != nullptr ? named : "";
    // Stays empty when X11 was not asked, which is different from an answer of false.
    std::optional<bool> direct;
    if (choice == RendererChoice::Auto && driver == "x11") {
        direct = X11DirectRendering::Offered();
    }
    return RendererPick::BeforeWindow(choice, driver, direct);
}

}  // namespace

SdlWindow::SdlWindow(const SdlWindowOptions& options)
    : fullscreenAsked_(options.fullscreenAsked),
      input_(std::make_unique<SdlInput>()),
      playerInput_(options.playerInput) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        throw std::runtime_error(std::string("SDL video failed: ") + SDL_GetError());
    }
    // The driver is known only once SDL's video has started. The destructor does not run when a
    // constructor throws, so each failure from here on must quit the subsystems itself.
    if (!ShowsAnything()) {
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error("there is no display to show it on");
    }
    rendererChoice_ = options.renderer;
    rendererPick_ = PickRenderer(options.renderer);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window has to be made for OpenGL from the start, which is why the renderer is picked
    // before the window exists.
    if (rendererPick_.gpu) {
        flags |= SDL_WINDOW_OPENGL;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    openedWidth_ = options.width;
    openedHeight_ = options.height;
    SDL_Rect display;
    // Keeps the window within the first display's usable area: 1920 by 1080 asked for where 1366
    // by 728 is usable opens at 1366 by 728. If the bounds cannot be read, the size asked for
    // stands.
    if (SDL_GetDisplayUsableBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
        openedWidth_ = std::min(openedWidth_, display.w);
        openedHeight_ = std::min(openedHeight_, display.h);
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, openedWidth_, openedHeight_, flags);
    if (window_ == nullptr) {
        // The message is copied before SDL is shut down, since that may change the stored error.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error("cannot open the window: " + error);
    }
    SdlDisplayLoss::Watch(window_);
    SDL_SetWindowMinimumSize(window_, 320, 180);
    minFrameSeconds_ = RefreshSeconds(window_);
    UpdateSize();
}

SdlWindow::~SdlWindow() {
    // The input goes first, while SDL's subsystems are still running, and also when the display is
    // lost.
    input_.reset();
    // Nothing can be said to a display that is gone; the process ends soon after.
    if (displayLost()) {
        return;
    }
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

bool SdlWindow::fullscreen() const {
    // The desktop flag shares a bit with SDL's plain fullscreen flag, so either kind counts as
    // fullscreen here.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Takes the new size at once, because BeginFrame refreshes it only when playerInput_ is set.
    UpdateSize();
}

bool SdlWindow::TakeExposed() {
    // Reading clears the flag, so one exposure is reported to one caller only.
    bool exposed = exposed_;
    exposed_ = false;
    return exposed;
}

int SdlWindow::pixelWidth() const {
    int w = 0;
    SDL_GetWindowSizeInPixels(window_, &w, nullptr);
    return w;
}

int SdlWindow::pixelHeight() const {
    int h = 0;
    SDL_GetWindowSizeInPixels(window_, nullptr, &h);
    return h;
}

bool SdlWindow::displayLost() const {
    return SdlDisplayLoss::happened();
}

void SdlWindow::BeginFrame() {
    // Checked before anything else, so that a lost display gets no further event or window calls
    // from this frame.
    if (displayLost()) {
        Engine::Get().Quit();
        return;
    }
    // The wait comes before the events are read, so the frame works with input that arrived during
    // it.
    Pace();
    Input::BeginFrame();
    // One look at the system's queues a frame: polling would look again for every event.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (IsFullscreenToggle(event)) {
            ToggleFullscreen();
        }
        HandleWindowEvent(event);
        if (playerInput_) {
            input_->Handle(event);
        }
    }
    if (playerInput_) {
        // Size first, then Publish, so that the input goes out with the current window size. The
        // callback is asked last and can thus react to this frame's input.
        UpdateSize();
        input_->Publish();
        if (fullscreenAsked_ && fullscreenAsked_()) {
            ToggleFullscreen();
        }
    }
}

// With a period of 16 ms and a frame due at 100, arriving at 95 sleeps until 100 and sets the next
// to 116. Arriving at 110 also gives 116, but arriving at 130 is 30 late and gives 146.
void SdlWindow::Pace() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(minFrameSeconds_));
    Clock::time_point now = Clock::now();
    if (now < nextFrame_) {
        std::this_thread::sleep_until(nextFrame_);
        // Counts from the planned time, not the time of waking, so oversleeping does not restart
        // the beat here.
        now = nextFrame_;
    }
    // Frames keep to the beat; one late by more than a frame starts the beat again rather than
    // hurrying to catch up.
    nextFrame_ = now - nextFrame_ > period ? now + period : nextFrame_ + period;
}

bool SdlWindow::IsFullscreenToggle(const SDL_Event& event) const {
    // Repeats are ignored, or holding the key down would flip the mode again and again.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    SDL_Scancode code = event.key.keysym.scancode;
    bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    // F11 works only where no fullscreenAsked_ callback was given; Alt with either Enter key works
    // in both cases.
    return (!fullscreenAsked_ && code == SDL_SCANCODE_F11) ||
           (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER));
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Quit();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
        // SDL also sends SDL_QUIT after the last window is closed, so Quit may run twice for one
        // click.
        case SDL_WINDOWEVENT_CLOSE:
            Quit();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (playerInput_) {
                Input::NoteWindowEvent(WindowEvent::FocusGained);
                Engine::Get().SetFocus(true);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (playerInput_) {
                // Held input is released before the loss of focus is noted and the engine told.
                input_->ReleaseAll();
                Input::NoteWindowEvent(WindowEvent::FocusLost);
                Engine::Get().SetFocus(false);
            }
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The window may have moved to a display with another refresh rate, which changes the
            // pace.
            minFrameSeconds_ = RefreshSeconds(window_);
            break;
        // After any of these the window's contents may need drawing again; the flag waits for
        // TakeExposed.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        default:
            break;
    }
}

void SdlWindow::Quit() {
    if (playerInput_) {
        Input::NoteWindowEvent(WindowEvent::Quit);
    }
    Engine::Get().Quit();
}

// On a high-density display the two sizes differ: 1280 by 720 points may be 2560 by 1440 pixels.
// The input gets both, while the screen size is given in pixels.
void SdlWindow::UpdateSize() {
    int pointW = 0;
    int pointH = 0;
    SDL_GetWindowSize(window_, &pointW, &pointH);
    int pixelW = pixelWidth();
    int pixelH = pixelHeight();
    input_->SetWindowSize(pointW, pointH, pixelW, pixelH);
    Input::SetScreenSize(pixelW, pixelH);
}

}  // namespace engine
