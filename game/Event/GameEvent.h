/*
 * Fixes the generic channel to plain event records, inheriting its constructors.
 */
#pragma once

#include "game/Event/GameEventArgs.h"
#include "game/Event/GenericEvent.h"

namespace Event {

class GameEvent : public GenericEvent<GameEventArgs> {
public:
    using GenericEvent::GenericEvent;
};

}  // namespace Event
