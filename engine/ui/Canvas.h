#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Viewport.h"

namespace engine {

class SceneObject;

// The root of a screen-space interface. Its elements are the UI components on it and below it;
// they are laid out on a reference screen of 1280 x 720 canvas units (origin at the bottom
// left, y up) that is scaled to the viewport.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    // Canvases with higher orders are drawn over those with lower ones.
    int order = 0;

    ~Canvas() override;

    // Window pixels per canvas unit.
    static float Scale(const Viewport& viewport) { return viewport.height / kReferenceHeight; }
    static Vec2 ToScreen(Vec2 canvas, const Viewport& viewport);
    static Vec2 FromScreen(Vec2 screen, const Viewport& viewport);

    // The nearest canvas on the object or above it, or nullptr.
    static const Canvas* Of(const SceneObject& object);
    // Live canvases in drawing order.
    static std::vector<const Canvas*> Drawable();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
