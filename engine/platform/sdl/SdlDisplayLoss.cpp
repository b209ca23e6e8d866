#include "engine/platform/sdl/SdlDisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {

std::atomic<bool> lost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib's default handler prints a few lines of request counts; the game says it in its own
// words once the frame is over.
int QuietIoError(Display*) {
    lost = true;
    return 0;
}

void MarkLost(Display*, void*) {
    lost = true;
}
#endif

}  // namespace

void SdlDisplayLoss::Watch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(QuietIoError);
        XSetIOErrorExitHandler(info.info.x11.display, MarkLost, nullptr);
    }
#else
    (void)window;
#endif
}

bool SdlDisplayLoss::happened() {
    return lost;
}

}  // namespace engine
