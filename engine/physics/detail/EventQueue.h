#pragma once

#include <deque>

#include "engine/physics/detail/PhysicsEvent.h"

namespace engine::detail {

// Holds what Box2D reported until it is safe to run game code, then tells both parties, in the
// order the events arrived.
class EventQueue {
public:
    void Push(PhysicsEvent event) { events_.push_back(std::move(event)); }
    // Also delivers what the handlers cause meanwhile (a deactivated collider's exits).
    void Deliver();

private:
    static void Tell(const PhysicsEvent::Party& to, const PhysicsEvent::Party& from,
                     const PhysicsEvent& event);

    std::deque<PhysicsEvent> events_;
    bool delivering_ = false;
};

}  // namespace engine::detail
