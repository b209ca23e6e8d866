#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Event {

// The record of one raise, shared by every listener of that raise and by any later record that
// names it as its cause.
class GameEventArgs {
public:
    GameEventArgs(engine::SceneObject* sender, std::shared_ptr<GameEventArgs> triggerEvent,
                  float time);
    GameEventArgs(engine::SceneObject* sender, float time);
    virtual ~GameEventArgs();

    // The object on whose behalf the event is raised; per-sender delivery keys on its id,
    // which stays valid after the object is gone. 0 when there is no sender.
    const engine::Ref<engine::SceneObject> sender;
    const std::uint64_t senderId;
    std::shared_ptr<GameEventArgs> triggerEvent;
    float time;
};

using GameEventArgsPtr = std::shared_ptr<GameEventArgs>;

}  // namespace Event
