#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/Event/GameEventArgs.h"

namespace Services {

// Tells the game services the facts of this game (its seed, the waves it reached, its length in
// game seconds, its level and a name of its own), so that the scores reported when it ends are kept
// with them, as one entry however often its end is announced.
class ScoreFactsRecorder : public engine::Component {
public:
    // The level the game is played at, by its saved name.
    std::string Difficulty;

    void OnSpawnStart(const Event::GameEventArgsPtr& args);
    void OnGameOver(const Event::GameEventArgsPtr& args);

protected:
    void OnCreate() override;

private:
    double startTime = 0;
    int wavesReached = 0;
    std::string gameId;
};

}  // namespace Services
