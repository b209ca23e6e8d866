#include "game/Core/MobileTouchController.h"

#include "engine/platform/Input.h"

namespace Core {

namespace {

constexpr float kSpeed = 0.75f;

}  // namespace

float MobileTouchController::GetDirection() {
    // Whole pixels: on an odd width the line sits on the left one of the two middle pixels.
    float half = static_cast<float>(engine::Input::screenWidth() / 2);
    for (const auto& touch : engine::Input::touches()) {
        if (touch.position.x < half) {
            return -kSpeed;
        }
        if (touch.position.x > half) {
            return kSpeed;
        }
    }
    return 0;
}

}  // namespace Core
