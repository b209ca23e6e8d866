/*
 * Sprites enter a shared registry when enabled and leave it when disabled or destroyed; drawing
 * takes a filtered, sorted list from it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/render/LiveRegistry.h"

namespace engine {

namespace {

LiveRegistry<Sprite>& live() {
    static LiveRegistry<Sprite> sprites;
    return sprites;
}

}  // namespace

Sprite::Sprite(std::string textureName, Vec2 worldSize, int drawOrder)
    : order(drawOrder), texture(std::move(textureName)), size(worldSize) {}

Sprite::~Sprite() {
    // The registry holds plain pointers, so none may outlast its sprite. Removing one that is
    // already gone does nothing.
    live().Remove(this);
}

void Sprite::OnEnable() {
    live().Add(this);
}

void Sprite::OnDisable() {
    live().Remove(this);
}

std::vector<const Sprite*> Sprite::Drawable() {
    std::vector<const Sprite*> found;
    for (const Sprite* s : live().items()) {
        if (s->shown && s->isActiveAndEnabled()) {
            found.push_back(s);
        }
    }
    // std::sort may reorder equals, so the id settles ties and overlapping sprites keep the same
    // order from frame to frame.
    std::sort(found.begin(), found.end(), [](const Sprite* a, const Sprite* b) {
        return a->order != b->order ? a->order < b->order : a->id() < b->id();
    });
    return found;
}

}  // namespace engine
