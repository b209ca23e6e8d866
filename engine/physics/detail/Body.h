#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Pose.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// One Box2D body and the object it stands for: a Rigidbody's object, or a collider's own
// object when the collider has no Rigidbody to belong to (then the body is static).
class Body {
public:
    Body(b2World& world, SceneObject& owner, const Rigidbody* rigidbody);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    SceneObject& owner() const { return owner_; }
    const Rigidbody* rigidbody() const { return rigidbody_; }
    b2Body& get() const { return *body_; }
    // The colliders whose fixtures sit on this body, in the order they came.
    std::vector<Collider*>& colliders() { return colliders_; }

    void ApplySettings(const Rigidbody& rigidbody);
    // Teleports the body to where its object now stands, if the object moved.
    void FollowOwner();
    // Weighs the body again and refreshes its place in the broad phase after a reshape.
    void Refresh();
    // Moves the object to where the simulation took the body.
    void LeadOwner();

private:
    b2World& world_;
    b2Body* body_ = nullptr;
    SceneObject& owner_;
    const Rigidbody* rigidbody_;
    // The poses of the object and of the body when the two last agreed; they may differ by
    // rounding when the object has a parent.
    Pose objectPose_;
    Pose bodyPose_;
    std::vector<Collider*> colliders_;
};

}  // namespace engine::detail
