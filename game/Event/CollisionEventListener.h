/*
 * The generic listener fixed to collision records, with nothing added.
 */
#pragma once

#include "game/Event/CollisionEvent.h"
#include "game/Event/GenericEventListener.h"

namespace Event {

class CollisionEventListener : public GenericEventListener<CollisionGameEventArgs> {};

}  // namespace Event
