#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Event/GameEvent.h"

namespace Core {

// Ends the game when the ship dies or an alien steps below the invasion line. It remembers
// nothing, so every such record raises the game-over channel again; the listeners keep their
// own game-over flag.
class GameOverController : public engine::Component {
public:
    std::shared_ptr<Event::GameEvent> GameOverEvent;
    // Its height is the invasion line.
    engine::Ref<engine::SceneObject> GameOverPosition;

    // The record's sender is the alien that moved down; an alien exactly on the line is safe.
    void OnAlienMoved(const Event::GameEventArgsPtr& eventArgs);
    // The record is not read.
    void OnSpaceShipKilled(const Event::GameEventArgsPtr& eventArgs);

private:
    void RaiseGameOver();
};

}  // namespace Core
