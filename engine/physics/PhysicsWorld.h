#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

namespace detail {
class Simulation;
}

// The 2D physics world, with gravity (0, -9.81). Each fixed step writes moved transforms to the
// bodies, steps the simulation, lets dynamic bodies carry their objects along, then tells both
// parties of every overlap (a sensor is involved) and contact (both solid) that began or ended.
// For an overlap the other party is the other collider's object; for a contact it is the object
// that owns the other collider's body. Colliders leaving the world (disabled, deactivated,
// destroyed) report their exits at the next of: end-of-frame removal, frame start, fixed step.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kRayLength = 1000;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world; throws MissingReference when it runs none.
    static PhysicsWorld& Current();

    void BeginFrame() override;
    void FixedStep(float dt) override;
    void AfterRemoval() override;

    // Every collider along the ray (kRayLength long, so unbounded for our field), nearest first;
    // none behind the origin. Colliders containing the origin come first at distance 0, or not
    // at all with RayStart::SkipsContaining (a shooter's own outline around its gun).
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction,
                                       RayStart start = RayStart::HitsContaining);
    // The nearest collider along the same ray that `accepts` takes; the others are passed
    // through. The search ends at that collider, however many lie beyond it.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction,
                                      const std::function<bool(const Collider&)>& accepts,
                                      RayStart start = RayStart::HitsContaining);
    // Every collider whose outline reaches into the circle.
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius);

private:
    friend class Rigidbody;
    friend class Collider;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Changed(Rigidbody& body);
    Vec2 VelocityOf(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, Vec2 velocity);
    void AddImpulse(Rigidbody& body, Vec2 impulse);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);

    std::unique_ptr<detail::Simulation> simulation_;
};

}  // namespace engine
