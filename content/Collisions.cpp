/*
 * Prepares objects for collisions: one function gives them a sensing body, the other states which
 * classes they meet and where hits are announced.
 */
#include "content/Collisions.h"

#include "content/Listen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/CollisionComponent.h"

namespace content {

void AddSensorBody(engine::SceneObject& object, engine::Vec2 size) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.setGravityScale(0);
    body.setFixedRotation(true);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setIsSensor(true);
}

Event::ObjectHitEventListener& RouteHits(
    engine::SceneObject& object, std::shared_ptr<Core::CollisionType> own,
    std::vector<std::shared_ptr<Core::CollisionType>> collidesWith,
    const std::shared_ptr<Event::CollisionEvent>& hitChannel) {
    auto& routing = object.AddComponent<Core::CollisionComponent>();
    routing.CollisionType = std::move(own);
    routing.CollidesWith = std::move(collidesWith);
    // The same channel is raised by the routing and heard by the returned listener, so it is
    // copied here, while the by-value arguments above can be moved.
    routing.ObjectHitEvent = hitChannel;
    return ListenToHits(object, hitChannel);
}

}  // namespace content
