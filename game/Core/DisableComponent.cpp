#include "game/Core/DisableComponent.h"

#include "engine/core/Required.h"
#include "engine/core/Time.h"

namespace Core {

namespace {
// Sums of frame steps carry rounding errors; a switch-off due within this margin is over.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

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
    while (engine::Time::timeAsDouble() - start < TimeToDisable - kTimeEpsilon) {
        co_await engine::NextFrame{};
    }
    engine::Required(ToDisable, "ToDisable").SetEnabled(true);
}

}  // namespace Core
