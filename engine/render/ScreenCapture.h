#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Screenshots. A request is carried out by the drawing system during its next frame, between
// drawing and showing the picture; without one (headless) the request is only recorded.
class ScreenCapture {
public:
    using Handler = std::function<void(const std::string& path)>;

    // Writes the next frame to `path`: PNG when the name ends in ".png", JPEG otherwise. A
    // relative path is relative to the working folder.
    static void CaptureToFile(const std::string& path);

    // Every path asked for during this run, in order.
    static const std::vector<std::string>& requests() { return requests_(); }
    static void ClearRequests() { requests_().clear(); }

    // The drawing system installs itself here; an empty handler removes it.
    static void SetHandler(Handler handler) { handler_() = std::move(handler); }

private:
    static std::vector<std::string>& requests_() {
        static std::vector<std::string> r;
        return r;
    }
    static Handler& handler_() {
        static Handler h;
        return h;
    }
};

}  // namespace engine
