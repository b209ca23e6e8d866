#include "game/Core/DisableComponent.h"

#include "engine/core/Required.h"
#include "engine/core/Time.h"

namespace Core {

void DisableComponent::Disable() {
    StartSequence(SwitchOff());
}

void DisableComponent::SetTimeToDisable(float time) {
    TimeToDisable = time;
}

void DisableComponent::OnEnable() {
    if (RunOnStart) {
        Disable();
    }
}

engine::Sequence DisableComponent::SwitchOff() {
    double start = engine::Time::timeAsDouble();
    engine::Required(ToDisable, "ToDisable").SetEnabled(false);
    // The duration is read at every test, so that a shorter reload applies to one under way.
    // Sums of frame steps carry rounding errors: a switch-off due within the engine's margin for
    // due times is over, as a wait of the same length would be.
    while (engine::Time::timeAsDouble() - start < TimeToDisable - engine::Time::kDueTolerance) {
        co_await engine::NextFrame{};
    }
    engine::Required(ToDisable, "ToDisable").SetEnabled(true);
}

}  // namespace Core
