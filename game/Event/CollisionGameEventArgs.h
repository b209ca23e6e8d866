#pragma once

#include "game/Event/GameEventArgs.h"

namespace Event {

// A hit or its end: `sender` is the object whose collision routing reported it.
class CollisionGameEventArgs : public GameEventArgs {
public:
    CollisionGameEventArgs(engine::SceneObject* sender, float time,
                           engine::SceneObject* otherCollider)
        : GameEventArgs(sender, time), OtherCollider(otherCollider) {}

    // The other party of the contact or overlap.
    engine::Ref<engine::SceneObject> OtherCollider;
};

using CollisionGameEventArgsPtr = std::shared_ptr<CollisionGameEventArgs>;

}  // namespace Event
