#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "game/Core/CollisionType.h"
#include "game/Event/CollisionEvent.h"
#include "game/Event/ObjectHitEventListener.h"

namespace content {

// Every moving object of the play field: a dynamic body that gravity and turning leave alone,
// moved by its transform, with a sensor outline of `size`, so that things overlap and report
// it without pushing one another.
void AddSensorBody(engine::SceneObject& object, engine::Vec2 size);

// Makes `object` one of class `own` that raises `hitChannel` when a class of `collidesWith`
// meets it, and returns the listener for its own hits, to which the caller binds what a hit
// does to it.
Event::ObjectHitEventListener& RouteHits(
    engine::SceneObject& object, std::shared_ptr<Core::CollisionType> own,
    std::vector<std::shared_ptr<Core::CollisionType>> collidesWith,
    const std::shared_ptr<Event::CollisionEvent>& hitChannel);

}  // namespace content
