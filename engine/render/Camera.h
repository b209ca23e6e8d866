#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Viewport.h"

namespace engine {

// The orthographic view of the world: world units with y up, a fixed visible height and the
// 16:9 shape of the viewport. Screen positions are window pixels with y down.
class Camera {
public:
    static constexpr float kDefaultHeight = 16.0f;

    Camera() = default;
    Camera(Vec2 centre, float height) : centre_(centre), height_(height) {}

    // The camera every drawing and every world label uses; it outlives scenes.
    static Camera& main();

    Vec2 centre() const { return centre_; }
    void setCentre(Vec2 centre) { centre_ = centre; }
    float height() const { return height_; }
    void setHeight(float height) { height_ = height; }
    float width() const { return height_ * Viewport::kAspect; }

    float PixelsPerUnit(const Viewport& viewport) const { return viewport.height / height_; }
    Vec2 WorldToScreen(Vec2 world, const Viewport& viewport) const;
    Vec2 ScreenToWorld(Vec2 screen, const Viewport& viewport) const;
    // The same through the letterboxed view of the current window.
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen(world, Viewport::Current()); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(screen, Viewport::Current()); }

private:
    Vec2 centre_{};
    float height_ = kDefaultHeight;
};

}  // namespace engine
