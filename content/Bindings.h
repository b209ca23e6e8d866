#pragma once

#include "engine/core/Component.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/Spawnable.h"

// The overloaded handlers that scenes bind, spelled out once.
namespace content::bind {

inline constexpr void (Core::HealthComponent::*DecreaseHealth)(const Event::GameEventArgsPtr&) =
    &Core::HealthComponent::DecreaseHealth;
inline constexpr void (Core::Spawnable::*Destroy)() = &Core::Spawnable::Destroy;

// A response that switches `component` on or off, whatever record it is given. Bind it to the
// life of `component`.
inline auto SetEnabled(engine::Component& component, bool enabled) {
    return [&component, enabled](const auto&) { component.SetEnabled(enabled); };
}

}  // namespace content::bind
