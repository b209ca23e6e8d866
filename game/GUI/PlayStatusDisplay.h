#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Event/GameEventArgs.h"

namespace GUI {

// The lives read-out and the game-over message of the play scene, until the full in-game
// screen with points, pause and restart takes their place.
class PlayStatusDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> LivesText;
    // Its object stands inactive until the game is over.
    engine::Ref<engine::Text> GameOverText;

    void OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& args);
    void OnGameOver(const Event::GameEventArgsPtr& args);

private:
    void ShowLives(float lives);
};

}  // namespace GUI
