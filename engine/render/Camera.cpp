/*
 * Converts between world and window positions by scaling around the camera's centre, which falls
 * in the middle of the viewport.
 */
#include "engine/render/Camera.h"

namespace engine {

Camera& Camera::main() {
    static Camera camera;
    return camera;
}

Vec2 Camera::WorldToScreen(Vec2 world, const Viewport& viewport) const {
    // A 1280x720 viewport at 0,0 and height 16 give 45 pixels per unit: with the centre at the
    // origin, world (2, 1) lands on (730, 315).
    float scale = PixelsPerUnit(viewport);
    return {viewport.x + viewport.width / 2 + (world.x - centre_.x) * scale,
            viewport.y + viewport.height / 2 - (world.y - centre_.y) * scale};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, const Viewport& viewport) const {
    float scale = PixelsPerUnit(viewport);
    return {centre_.x + (screen.x - viewport.x - viewport.width / 2) / scale,
            centre_.y - (screen.y - viewport.y - viewport.height / 2) / scale};
}

}  // namespace engine
