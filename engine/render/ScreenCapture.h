#pragma once

#include <functional>
#include <string>

namespace engine {

// Screenshots. A request is carried out by the drawing system during its next frame, between
// drawing and showing the picture; without one (headless) there is no picture, and the request
// is dropped.
class ScreenCapture {
public:
    using Handler = std::function<void(const std::string& path)>;

    // Writes the next frame to `path`: PNG when the name ends in ".png", JPEG otherwise. A
    // relative path is relative to the working folder.
    static void CaptureToFile(const std::string& path);

    // The drawing system installs itself here; an empty handler removes it.
    static void SetHandler(Handler handler) { handler_() = std::move(handler); }

private:
    static Handler& handler_() {
        static Handler h;
        return h;
    }
};

}  // namespace engine
