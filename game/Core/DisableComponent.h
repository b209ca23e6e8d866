#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace Core {

// Switches another behaviour off for `TimeToDisable` seconds of game time; on the ship's weapon
// this is the reload.
class DisableComponent : public engine::Component {
public:
    engine::Ref<engine::Component> ToDisable;
    float TimeToDisable = 0;
    bool RunOnStart = false;

    // Starts a switch-off of its own; one already running goes on beside it, and the first to
    // end switches the behaviour back on.
    void Disable();
    void SetTimeToDisable(float time);

protected:
    void OnEnable() override;

private:
    engine::Sequence SwitchOff();
};

}  // namespace Core
