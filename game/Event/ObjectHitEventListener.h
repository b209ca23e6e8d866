#pragma once

#include "game/Event/CollisionEvent.h"
#include "game/Event/GenericEventListener.h"

namespace Event {

// Hears hit channels; behaves as a CollisionEventListener, kept apart so that scenes can tell
// hit wiring from other collision wiring.
class ObjectHitEventListener : public GenericEventListener<CollisionGameEventArgs> {};

}  // namespace Event
