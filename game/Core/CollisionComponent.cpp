/*
 * Funnels four physics callbacks into two channels: overlaps and contacts share one for their
 * start and one for their end. Route raises an event only when routing is enabled, the other
 * object's class is listed and the channel is set.
 */
#include "game/Core/CollisionComponent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Core {

void CollisionComponent::OnOverlapEnter(engine::SceneObject& other) {
    Route(ObjectHitEvent, other);
}

void CollisionComponent::OnOverlapExit(engine::SceneObject& other) {
    Route(CollisionExitEvent, other);
}

void CollisionComponent::OnContactEnter(engine::SceneObject& other) {
    Route(ObjectHitEvent, other);
}

void CollisionComponent::OnContactExit(engine::SceneObject& other) {
    Route(CollisionExitEvent, other);
}

void CollisionComponent::Route(const std::shared_ptr<Event::CollisionEvent>& channel,
                               engine::SceneObject& other) {
    if (!IsComponentEnabled || !CollidesWithClassOf(other) || !channel) {
        return;
    }
    channel->Raise(std::make_shared<Event::CollisionGameEventArgs>(&sceneObject(),
                                                                   engine::Time::time(), &other));
}

bool CollisionComponent::CollidesWithClassOf(const engine::SceneObject& other) const {
    // No routing and routing without a class both give null, which matches only an empty entry.
    // Classes are compared by pointer, so both objects must share the same CollisionType instance.
    const auto* routing = other.GetComponent<CollisionComponent>();
    std::shared_ptr<Core::CollisionType> otherClass = routing ? routing->CollisionType : nullptr;
    return std::find(CollidesWith.begin(), CollidesWith.end(), otherClass) != CollidesWith.end();
}

}  // namespace Core
