#include "engine/render/ScreenCapture.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

void ScreenCapture::CaptureToFile(const std::string& path) {
    if (!handler_()) {
        return;
    }
    std::filesystem::path target(path);
    if (target.is_relative() && !folder_().empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder_(), error);
        if (error) {
            Log::Error("cannot make the screenshot folder '" + folder_() + "': " + error.message());
            return;
        }
        target = std::filesystem::path(folder_()) / target;
    }
    handler_()(target.string());
}

}  // namespace engine
