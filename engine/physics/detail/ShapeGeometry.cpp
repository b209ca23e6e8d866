/*
 * Works out a collider's box or circle in the frame of the body that carries it and writes it into
 * Box2D. The measuring step yields a plain value that can be compared with an earlier one; that
 * value then either makes a new fixture or rewrites an existing one, and both ways fill the shape
 * through the same code.
 */
#include "engine/physics/detail/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/B2Vec.h"
#include "engine/physics/detail/Pose.h"

namespace engine::detail {

namespace {

// Box2D cannot weigh a box of no area.
constexpr float kMinHalfExtent = b2_linearSlop;

}  // namespace

ShapeGeometry ShapeGeometry::Of(const Collider& collider, const SceneObject& bodyOwner) {
    const SceneObject& object = collider.sceneObject();
    ColliderShape shape = collider.shape();
    Vec3 scale = object.lossyScale();
    Vec2 offset{collider.offset().x * scale.x, collider.offset().y * scale.y};

    ShapeGeometry g;
    g.kind = shape.kind;
    // Most colliders sit on their body's own object: nothing to place, whatever its pose.
    if (&object != &bodyOwner) {
        Pose own = Pose::Of(object);
        Pose body = Pose::Of(bodyOwner);
        Vec2 world = own.position + Rotate(offset, own.angle);
        // With the body at (2, 0) turned by 90 degrees and the collider's centre at world (2, 3),
        // the difference (0, 3) turned back gives (3, 0).
        g.center = Rotate(world - body.position, -body.angle);
        g.angle = own.angle - body.angle;
    } else {
        g.center = offset;
    }
    g.halfExtents = {std::max(kMinHalfExtent, std::abs(shape.size.x * scale.x) / 2),
                     std::max(kMinHalfExtent, std::abs(shape.size.y * scale.y) / 2)};
    // A circle stays a circle under uneven scale, so the larger axis decides: radius 0.5 at scale
    // (2, -3) gives 1.5.
    g.radius = std::max(0.0f, shape.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
    g.sensor = collider.isSensor();
    return g;
}

b2Fixture* ShapeGeometry::CreateOn(b2Body& body, Collider& collider) const {
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& shape = kind == ColliderShape::Kind::Box ? static_cast<b2Shape&>(box) : circle;
    Fill(shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.isSensor = sensor;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // Box2D clones the shape, so the local ones may end here.
    return body.CreateFixture(&def);
}

// The fixture must hold a shape of this kind, since Fill casts without checking.
void ShapeGeometry::ApplyTo(b2Fixture& fixture) const {
    Fill(*fixture.GetShape());
    fixture.SetSensor(sensor);
}

void ShapeGeometry::Fill(b2Shape& shape) const {
    if (kind == ColliderShape::Kind::Box) {
        static_cast<b2PolygonShape&>(shape).SetAsBox(halfExtents.x, halfExtents.y, ToB2(center),
                                                     angle);
    } else {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(center);
        circle.m_radius = radius;
    }
}

}  // namespace engine::detail
