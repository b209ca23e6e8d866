/*
 * Forms the thin front of the physics simulation: colliders, rigidbodies and queries come in here
 * and are handed to the Simulation it owns. Engine callbacks drive it, with FixedStep advancing
 * the simulation and BeginFrame and AfterRemoval delivering events that wait. Queries and impulses
 * call Prepare first, because they depend on colliders that may still be waiting to be fitted to
 * their bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/detail/B2Vec.h"
#include "engine/physics/detail/Queries.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

using detail::ToB2;

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<detail::Simulation>()) {}

PhysicsWorld& PhysicsWorld::Current() {
    auto* world = Engine::Get().GetSystem<PhysicsWorld>();
    if (world == nullptr) {
        // The result is a reference, so there is no null to return; callers that can do without a
        // world should ask the engine for the system themselves.
        throw MissingReference("no physics world is running");
    }
    return *world;
}

// Defined here because the header only declares Simulation, and unique_ptr needs the full type to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Exits of colliders deactivated or disabled since the last delivery.
void PhysicsWorld::BeginFrame() {
    simulation_->Deliver();
}

void PhysicsWorld::FixedStep(float dt) {
    simulation_->Step(dt);
}

void PhysicsWorld::AfterRemoval() {
    // Removing colliders can queue exits, which are told now instead of waiting for the next frame
    // or step.
    simulation_->Deliver();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, RayStart start) {
    // Without this the ray would miss colliders still waiting for their fixtures.
    simulation_->Prepare();
    return detail::CastRay(simulation_->world(), origin, direction, kRayLength, start);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction,
                                                const std::function<bool(const Collider&)>& accepts,
                                                RayStart start) {
    simulation_->Prepare();
    return detail::CastRayFirst(simulation_->world(), origin, direction, kRayLength, start,
                                accepts);
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius) {
    simulation_->Prepare();
    return detail::OverlapCircle(simulation_->world(), center, radius);
}

void PhysicsWorld::Add(Rigidbody& body) {
    simulation_->Add(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    simulation_->Remove(body);
}

void PhysicsWorld::Changed(Rigidbody& body) {
    simulation_->Changed(body);
}

Vec2 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
    detail::Body* found = simulation_->Find(body);
    if (found == nullptr) {
        // A rigidbody with no body in the simulation reads as standing still.
        return {};
    }
    b2Vec2 v = found->get().GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsWorld::SetVelocity(Rigidbody& body, Vec2 velocity) {
    if (detail::Body* found = simulation_->Find(body)) {
        found->get().SetLinearVelocity(ToB2(velocity));
    }
}

void PhysicsWorld::AddImpulse(Rigidbody& body, Vec2 impulse) {
    // The body weighs nothing until its waiting colliders are on it.
    simulation_->Prepare();
    if (detail::Body* found = simulation_->Find(body)) {
        // The last argument wakes a sleeping body, which would otherwise ignore the impulse.
        found->get().ApplyLinearImpulseToCenter(ToB2(impulse), true);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    simulation_->Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    simulation_->Remove(collider);
}

void PhysicsWorld::Changed(Collider&) {
    // The simulation learns only that some collider changed, not which one.
    simulation_->Changed();
}

}  // namespace engine
