/*
 * Ties a collider to the physics world between OnEnable and OnDisable. Setters store their value
 * first and then tell the world, if there is one.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::setIsSensor(bool sensor) {
    isSensor_ = sensor;
    ShapeChanged();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider::OnEnable() {
    world_ = Engine::Get().GetSystem<PhysicsWorld>();
    if (world_ == nullptr) {
        Log::Warning(Describe() + " has no physics world to live in");
        // With world_ still null, later setters and OnDisable simply skip the world.
        return;
    }
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) {
        world_->Remove(*this);
        world_ = nullptr;
    }
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) {
        world_->Changed(*this);
    }
}

}  // namespace engine
