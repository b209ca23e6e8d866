#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "game/Event/GameEvent.h"

namespace Event {

// Registers nowhere: it responds only when something calls OnEventRaised, such as the
// response list of another listener.
class TypedGameEventListener : public engine::Component {
public:
    std::shared_ptr<GameEvent> Event;
    bool InstanceListener = false;
    engine::ResponseList<const GameEventArgsPtr&> Response;

    virtual void OnEventRaised(const GameEventArgsPtr& eventArgs) { Response.Invoke(eventArgs); }
};

}  // namespace Event
