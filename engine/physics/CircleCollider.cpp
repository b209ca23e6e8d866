/*
 * Describes a circle by its radius alone, leaving the shape's size at zero.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::shape() const {
    return {ColliderShape::Kind::Circle, {}, radius_};
}

}  // namespace engine
