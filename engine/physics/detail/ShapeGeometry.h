#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

namespace engine::detail {

// A collider's outline placed in its body's frame, with its object's scale applied.
struct ShapeGeometry {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    Vec2 center;
    float angle = 0;
    Vec2 halfExtents;
    float radius = 0;
    bool sensor = false;

    static ShapeGeometry Of(const Collider& collider, const SceneObject& bodyOwner);
    bool operator==(const ShapeGeometry&) const = default;

    b2Fixture* CreateOn(b2Body& body, Collider& collider) const;
    // Reshapes in place, so that running contacts carry on rather than end and begin again.
    void ApplyTo(b2Fixture& fixture) const;

private:
    // `shape` is a box or a circle, as `kind` says.
    void Fill(b2Shape& shape) const;
};

}  // namespace engine::detail
