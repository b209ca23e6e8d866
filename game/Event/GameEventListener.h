/*
 * The generic listener fixed to plain event records, otherwise unchanged.
 */
#pragma once

#include "game/Event/GameEvent.h"
#include "game/Event/GenericEventListener.h"

namespace Event {

class GameEventListener : public GenericEventListener<GameEventArgs> {};

}  // namespace Event
