#pragma once

#include "game/Core/HealthComponent.h"
#include "game/Core/Spawnable.h"

// The overloaded handlers that scenes bind, spelled out once.
namespace content::bind {

inline constexpr void (Core::HealthComponent::*DecreaseHealth)(const Event::GameEventArgsPtr&) =
    &Core::HealthComponent::DecreaseHealth;
inline constexpr void (Core::Spawnable::*Destroy)() = &Core::Spawnable::Destroy;

}  // namespace content::bind
