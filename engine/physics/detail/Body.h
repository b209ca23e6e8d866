#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/MovedBodies.h"
#include "engine/physics/detail/Pose.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// One Box2D body and the object it stands for: a Rigidbody's object, or a collider's own
// object when the collider has no Rigidbody to belong to (then the body is static). The objects
// it stands for put it on the moved list while it lives.
class Body : private MoveWatcher {
public:
    Body(b2World& world, SceneObject& owner, const Rigidbody* rigidbody, MovedBodies& moved);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    SceneObject& owner() const { return owner_; }
    const Rigidbody* rigidbody() const { return rigidbody_; }
    b2Body& get() const { return *body_; }
    // Its place in the order the bodies were made.
    std::uint64_t number() const { return number_; }
    // A collider whose fixture sits on this body, and the outline the fixture was last given.
    struct Fitting {
        Collider* collider;
        b2Fixture* fixture;
        ShapeGeometry geometry;
    };
    // In the order the colliders came.
    std::vector<Fitting>& fittings() { return fittings_; }
    void Fit(Fitting fitting);
    // Takes the collider's fitting off and hands back its fixture, which the caller destroys.
    b2Fixture* Unfit(const Collider& collider);

    void ApplySettings(const Rigidbody& rigidbody);
    // Teleports the body to where its object now stands, if the object moved.
    void FollowOwner();
    // Weighs the body again and refreshes its place in the broad phase after a reshape.
    void Refresh();
    // Moves the object to where the simulation took the body.
    void LeadOwner();
    // Lets the simulation look at the body's contacts in the next step: after a teleport, a new
    // outline or new settings.
    void Wake();
    // A body that nothing pulls or moves sleeps at once, rather than after Box2D's half second,
    // and costs the steps nothing until something wakes it.
    void RestIfStill();

private:
    friend class MovedBodies;

    // Told by its object, when that stands for this body alone.
    void ObjectMoved() override;

    b2World& world_;
    b2Body* body_ = nullptr;
    SceneObject& owner_;
    const Rigidbody* rigidbody_;
    // The poses of the object and of the body when the two last agreed; they may differ by
    // rounding when the object has a parent.
    Pose objectPose_;
    Pose bodyPose_;
    std::vector<Fitting> fittings_;
    MovedBodies& moved_;
    const std::uint64_t number_;
    bool listedAsMoved_ = false;
};

}  // namespace engine::detail
