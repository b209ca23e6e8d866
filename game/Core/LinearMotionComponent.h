#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/Event/GameEvent.h"

namespace Core {

// Flies its object at a constant velocity along the object's own axes, so that the flight turns
// with the object's rotation, and announces every step when a channel is set.
class LinearMotionComponent : public engine::Component {
public:
    std::shared_ptr<Event::GameEvent> ObjectMovedEvent;
    // Units per second in the object's own axes; others may change it in flight.
    engine::Vec3 Speed;

protected:
    void Update() override;
};

}  // namespace Core
