/*
 * Builds event records: the id is copied from the sender at construction, and the shorter
 * constructor delegates to the longer with no triggering event.
 */
#include "game/Event/GameEventArgs.h"

namespace Event {

GameEventArgs::GameEventArgs(engine::SceneObject* sender,
                             std::shared_ptr<GameEventArgs> triggerEvent, float time)
    : sender(sender),
      senderId(sender != nullptr ? sender->id() : 0),
      triggerEvent(std::move(triggerEvent)),
      time(time) {}

GameEventArgs::GameEventArgs(engine::SceneObject* sender, float time)
    : GameEventArgs(sender, nullptr, time) {}

GameEventArgs::~GameEventArgs() = default;

}  // namespace Event
