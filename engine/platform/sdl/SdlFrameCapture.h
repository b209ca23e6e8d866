#pragma once

#include <string>

struct SDL_Renderer;

namespace engine {

// Writes what the renderer has drawn so far in this frame to an image file. It must run before
// the frame is presented: afterwards the back buffer's contents are undefined.
class SdlFrameCapture {
public:
    // PNG when `path` ends in ".png", JPEG otherwise. Logs an error and returns false on failure.
    static bool Save(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine
