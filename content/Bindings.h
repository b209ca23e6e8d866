#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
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

// A response that removes `object` at the end of the frame, as Spawnable.Destroy does for what
// is spawned. Bind it to the life of a component on `object`.
inline auto DestroyObject(engine::SceneObject& object) {
    return [&object](const auto&) { engine::Engine::Get().Destroy(object); };
}

}  // namespace content::bind
