#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Core/IntValue.h"
#include "game/Event/GameEventArgs.h"

namespace GUI {

// The lives and score read-outs and the game-over message of the play scene, until the full
// in-game screen with pause, restart and floating labels takes their place.
class PlayStatusDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> LivesText;
    // Its object stands inactive until the game is over.
    engine::Ref<engine::Text> GameOverText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<Core::IntValue> ScoreHolder;

    void OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& args);
    void OnGameOver(const Event::GameEventArgsPtr& args);
    // The record is not read: the score is in its holder.
    void OnScoreChanged(const Event::GameEventArgsPtr& args);

private:
    void ShowLives(float lives);
};

}  // namespace GUI
