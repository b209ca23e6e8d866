/*
 * Unpacks the collision record of a collected power-up and hands its other collider to the kind's
 * own Apply.
 */
#include "game/Core/Upgrade.h"

#include <memory>

#include "engine/core/Required.h"
#include "game/Event/CollisionGameEventArgs.h"

namespace Core {

void Upgrade::OnCollected(const Event::GameEventArgsPtr& eventArgs) {
    // A record of another type casts to null, which Required then rejects.
    auto hit = std::dynamic_pointer_cast<Event::CollisionGameEventArgs>(eventArgs);
    auto& record = engine::Required(hit, "the collision record of a collected power-up");
    Apply(engine::Required(record.OtherCollider, "the collector of a power-up"));
}

}  // namespace Core
