/*
 * Registers canvases while they are enabled and converts between canvas units and window pixels.
 * Drawable sorts a copy of the registry, so the registry's own order stays as it was.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/LiveRegistry.h"

namespace engine {

namespace {

LiveRegistry<Canvas>& liveCanvases() {
    static LiveRegistry<Canvas> canvases;
    return canvases;
}

}  // namespace

Canvas::~Canvas() {
    liveCanvases().Remove(this);
}

void Canvas::OnEnable() {
    liveCanvases().Add(this);
}

void Canvas::OnDisable() {
    liveCanvases().Remove(this);
}

// Canvas y runs up and window y runs down, hence the subtraction: in a 1920 x 1080 viewport at the
// origin the scale is 1.5, and canvas (100, 620) lands on pixel (150, 150).
Vec2 Canvas::ToScreen(Vec2 canvas, const Viewport& viewport) {
    float s = Scale(viewport);
    return {viewport.x + canvas.x * s, viewport.y + (kReferenceHeight - canvas.y) * s};
}

Vec2 Canvas::FromScreen(Vec2 screen, const Viewport& viewport) {
    float s = Scale(viewport);
    return {(screen.x - viewport.x) / s, kReferenceHeight - (screen.y - viewport.y) / s};
}

const Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* canvas = o->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

std::vector<const Canvas*> Canvas::Drawable() {
    std::vector<const Canvas*> found(liveCanvases().items().begin(), liveCanvases().items().end());
    // The stable sort leaves canvases of equal order in registry order, so they do not swap places
    // between calls.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return found;
}

}  // namespace engine
