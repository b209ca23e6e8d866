#pragma once

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "game/Core/Spawnable.h"
#include "game/Event/GameEventArgs.h"

namespace Skillshot {

// The object a kill or movement record is about. A record offered to the rules always has one;
// a sender that is already gone throws, as any required reference does.
inline engine::SceneObject& SenderOf(const Event::GameEventArgsPtr& eventArgs) {
    return *eventArgs->sender;
}

// Whether the object is of a kind: an alien carries an Alien, a projectile a Projectile.
template <class Kind>
bool Carries(const engine::SceneObject& object) {
    return object.GetComponent<Kind>() != nullptr;
}

// What the dodge rules remember a projectile by: the id of its Spawnable, 0 for an object
// without one. Ids are never reused, so remembering a projectile that is gone does no harm.
inline std::uint64_t ProjectileId(const Core::Spawnable* projectile) {
    return projectile != nullptr ? projectile->id() : 0;
}

}  // namespace Skillshot
