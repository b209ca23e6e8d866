#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/ContactRecorder.h"
#include "engine/physics/detail/EventQueue.h"
#include "engine/physics/detail/MovedBodies.h"

namespace engine::detail {

// What the physics world keeps behind its interface: the Box2D world, a body per live
// Rigidbody and per collider without one, a fixture per live collider, and the events waiting
// to be told. Bodies are kept in a vector and visited in creation order, so that runs repeat.
class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    void Step(float dt);
    void Deliver() { events_.Deliver(); }
    // Attaches waiting colliders and brings the bodies to their objects' transforms.
    void Prepare();
    const b2World& world() const { return world_; }

    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Changed(const Rigidbody& rigidbody);
    Body* Find(const Rigidbody& rigidbody) const;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed() { dirty_ = true; }

private:
    // The body of the nearest live Rigidbody on the collider's object or above.
    Body* RigidbodyHomeOf(const Collider& collider) const;
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void DestroyBody(Body& body);
    void SyncBodies();
    void Sync(Body& body);
    // Reshapes the body's fixtures whose geometry changed; true if any did.
    bool ReshapeFixtures(Body& body);

    EventQueue events_;
    ContactRecorder recorder_{events_};
    b2World world_{b2Vec2(0, -9.81f)};
    // Outlives the bodies, which leave it as they go.
    MovedBodies moved_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const Rigidbody*, Body*> rigidbodies_;
    // The body each attached collider's fixture sits on.
    std::unordered_map<const Collider*, Body*> attachments_;
    std::vector<Collider*> waiting_;
    bool dirty_ = true;
};

}  // namespace engine::detail
