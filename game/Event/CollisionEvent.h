/*
 * Fixes the generic channel to collision records and inherits its constructors unchanged.
 */
#pragma once

#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GenericEvent.h"

namespace Event {

class CollisionEvent : public GenericEvent<CollisionGameEventArgs> {
public:
    using GenericEvent::GenericEvent;
};

}  // namespace Event
