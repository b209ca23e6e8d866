#pragma once

#include <box2d/box2d.h>

#include "engine/physics/detail/EventQueue.h"

namespace engine::detail {

// Box2D calls this inside Step and inside fixture and body removal, where the world must not
// change: it only writes down who met whom.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(EventQueue& queue) : queue_(queue) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    void Record(b2Contact& contact, PhysicsEvent::Phase phase);

    EventQueue& queue_;
};

}  // namespace engine::detail
