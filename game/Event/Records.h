#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Event/GameEventArgs.h"

namespace Event {

// A fresh record for one raise on behalf of `sender`, at the current game time.
inline GameEventArgsPtr RecordNow(engine::SceneObject& sender) {
    return std::make_shared<GameEventArgs>(&sender, engine::Time::time());
}

}  // namespace Event
