#include "engine/render/ScreenCapture.h"

namespace engine {

void ScreenCapture::CaptureToFile(const std::string& path) {
    requests_().push_back(path);
    if (handler_()) {
        handler_()(path);
    }
}

}  // namespace engine
