#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/GameEventListener.h"
#include "game/Event/ObjectHitEventListener.h"

namespace content {

// Puts a listener for `channel` on `host`: for every sender, or only for raises whose sender is
// `host` itself. The caller binds the handlers to the returned listener's Response.
template <class Listener, class Channel>
Listener& Listen(engine::SceneObject& host, const std::shared_ptr<Channel>& channel,
                 bool ownRaisesOnly = false) {
    auto& listener = host.AddComponent<Listener>();
    listener.Event = channel;
    listener.InstanceListener = ownRaisesOnly;
    return listener;
}

inline Event::GameEventListener& Listen(engine::SceneObject& host,
                                        const std::shared_ptr<Event::GameEvent>& channel,
                                        bool ownRaisesOnly = false) {
    return Listen<Event::GameEventListener>(host, channel, ownRaisesOnly);
}

inline Event::ObjectHitEventListener& ListenToHits(
    engine::SceneObject& host, const std::shared_ptr<Event::CollisionEvent>& channel) {
    return Listen<Event::ObjectHitEventListener>(host, channel, true);
}

}  // namespace content
