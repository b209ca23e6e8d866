#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class PhysicsWorld;

// A collider's outline in its object's own axes, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size;
    float radius = 0;
};

// An outline in the physics world. A sensor reports overlaps and pushes nothing; a solid one
// reports contacts. It belongs to the body of the nearest Rigidbody on its object or above;
// with none it gets a static body of its own.
class Collider : public Component {
public:
    bool isSensor() const { return isSensor_; }
    void setIsSensor(bool sensor);
    // The shape's centre relative to the object, in its own axes.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    virtual ColliderShape shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // For subclasses whose shape values change.
    void ShapeChanged();

private:
    bool isSensor_ = false;
    Vec2 offset_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
