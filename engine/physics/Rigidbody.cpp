/*
 * Keeps a body's settings and forwards them to the physics world while the component is enabled.
 * Type, gravity scale and fixed rotation are stored here, so they can be set at any time. Velocity
 * lives in the simulation alone: without a world it reads as zero.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::setType(BodyType type) {
    type_ = type;
    SettingsChanged();
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale_ = scale;
    SettingsChanged();
}

void Rigidbody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    SettingsChanged();
}

Vec2 Rigidbody::velocity() const {
    return world_ != nullptr ? world_->VelocityOf(*this) : Vec2{};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    // A velocity given before OnEnable is dropped, not kept for later.
    if (world_ != nullptr) {
        world_->SetVelocity(*this, velocity);
    }
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (world_ != nullptr) {
        world_->AddImpulse(*this, impulse);
    }
}

void Rigidbody::OnEnable() {
    world_ = Engine::Get().GetSystem<PhysicsWorld>();
    if (world_ == nullptr) {
        Log::Warning(Describe() + " has no physics world to live in");
        return;
    }
    world_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) {
        world_->Remove(*this);
        // Cleared after the removal, so that later calls no longer reach a world this body has
        // left.
        world_ = nullptr;
    }
}

void Rigidbody::SettingsChanged() {
    if (world_ != nullptr) {
        world_->Changed(*this);
    }
}

}  // namespace engine
