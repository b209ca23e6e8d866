/*
 * Delivers queued physics events first in, first out, telling party a and then party b of each.
 */
#include "engine/physics/detail/EventQueue.h"

namespace engine::detail {

void EventQueue::Deliver() {
    // A handler may lead back here; the nested call returns and the outer loop delivers whatever
    // was added, after the events already waiting.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (!events_.empty()) {
        PhysicsEvent event = std::move(events_.front());
        events_.pop_front();
        Tell(event.a, event.b, event);
        Tell(event.b, event.a, event);
    }
    delivering_ = false;
}

void EventQueue::Tell(const PhysicsEvent::Party& to, const PhysicsEvent::Party& from,
                      const PhysicsEvent& event) {
    SceneObject* receiver = to.collider.tryGet();
    SceneObject* other = event.overlap ? from.collider.tryGet() : from.bodyOwner.tryGet();
    // When one party is gone, the other is not told either, even of an exit.
    if (receiver == nullptr || other == nullptr) {
        return;
    }
    bool enter = event.phase == PhysicsEvent::Phase::Enter;
    if (event.overlap) {
        enter ? receiver->SendOverlapEnter(*other) : receiver->SendOverlapExit(*other);
    } else {
        enter ? receiver->SendContactEnter(*other) : receiver->SendContactExit(*other);
    }
}

}  // namespace engine::detail
