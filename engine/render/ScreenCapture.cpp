/*
 * Passes a request straight to the installed handler, if any.
 */
#include "engine/render/ScreenCapture.h"

namespace engine {

void ScreenCapture::CaptureToFile(const std::string& path) {
    if (handler_()) {
        handler_()(path);
    }
}

}  // namespace engine
