/*
 * Replaces the anchor layout with the main camera's projection of the object's position; size and
 * scaling still come from RectAround.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

ScreenRect WorldLabel::Rect(const Viewport& viewport) const {
    Vec2 centre = Camera::main().WorldToScreen(sceneObject().position().xy(), viewport);
    return RectAround(centre, viewport);
}

}  // namespace engine
