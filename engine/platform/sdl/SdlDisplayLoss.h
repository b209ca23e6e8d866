#pragma once

struct SDL_Window;

namespace engine {

// Notices when the window's display goes away (the X server quits, or kills our connection, as
// xkill does). Xlib's own answer is to end the process at once, losing the game's summary and
// whatever the frame was doing; watched, it only marks the loss, and every Xlib call after it
// returns without doing anything, so the game can finish its frame and stop in order.
class SdlDisplayLoss {
public:
    // Watches the display of `window`, if it is an X11 one (other systems have no such fault).
    static void Watch(SDL_Window* window);
    static bool happened();
};

}  // namespace engine
