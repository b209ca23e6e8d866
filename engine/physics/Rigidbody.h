#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Gives its object a body in the physics world. Colliders on the object and on descendants
// without a body of their own move with it. Only dynamic bodies are pushed by the simulation;
// contacts and overlaps need a dynamic body on at least one side.
class Rigidbody : public Component {
public:
    BodyType type() const { return type_; }
    void setType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // In world units per second; zero while the component is not live.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // An instant change of momentum, in world axes.
    void AddImpulse(Vec2 impulse);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SettingsChanged();

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    bool fixedRotation_ = false;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
