/*
 * Keeps a box's size and passes each change on through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    return {ColliderShape::Kind::Box, size_, 0};
}

}  // namespace engine
