#pragma once

#include "game/Event/GameEventListener.h"

namespace Event {

// Always hears its own object only, whatever InstanceListener holds.
class InstanceGameEventListener : public GameEventListener {
protected:
    void OnEnable() override;
};

}  // namespace Event
