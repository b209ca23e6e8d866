/*
 * Funnels two causes, an alien's height and the ship's death, into one game-over channel.
 */
#include "game/Core/GameOverController.h"

#include "engine/core/Required.h"
#include "game/Event/Records.h"

namespace Core {

void GameOverController::OnAlienMoved(const Event::GameEventArgsPtr& eventArgs) {
    // RaiseGameOver uses the channel without a test, so both callers check it first; here that
    // also skips the line's lookup.
    if (!GameOverEvent) {
        return;
    }
    float line = engine::Required(GameOverPosition, "GameOverPosition").position().y;
    if (eventArgs->sender->position().y < line) {
        RaiseGameOver();
    }
}

void GameOverController::OnSpaceShipKilled(const Event::GameEventArgsPtr& /*eventArgs*/) {
    if (GameOverEvent) {
        RaiseGameOver();
    }
}

void GameOverController::RaiseGameOver() {
    GameOverEvent->Raise(Event::RecordNow(sceneObject()));
}

}  // namespace Core
