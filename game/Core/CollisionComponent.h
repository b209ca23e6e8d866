#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/CollisionType.h"
#include "game/Event/CollisionEvent.h"

namespace Core {

// Turns the physics notifications of its object into hit and exit records, but only for
// parties whose collision class is listed; what a hit leads to is up to the channels' listeners.
class CollisionComponent : public engine::Component {
public:
    std::shared_ptr<Core::CollisionType> CollisionType;
    // An empty entry stands for parties that carry no collision routing of their own.
    std::vector<std::shared_ptr<Core::CollisionType>> CollidesWith;
    std::shared_ptr<Event::CollisionEvent> ObjectHitEvent;
    std::shared_ptr<Event::CollisionEvent> CollisionExitEvent;
    bool IsComponentEnabled = true;

protected:
    void OnOverlapEnter(engine::SceneObject& other) override;
    void OnOverlapExit(engine::SceneObject& other) override;
    void OnContactEnter(engine::SceneObject& other) override;
    void OnContactExit(engine::SceneObject& other) override;

private:
    void Route(const std::shared_ptr<Event::CollisionEvent>& channel, engine::SceneObject& other);
    bool CollidesWithClassOf(const engine::SceneObject& other) const;
};

}  // namespace Core
