#pragma once

#include "engine/core/Component.h"
#include "game/Event/GameEventArgs.h"

namespace Services {

// Tells the game services the facts of this game (its seed, the waves it reached and its
// length in game seconds), so that the score reported when it ends is kept with them.
class ScoreFactsRecorder : public engine::Component {
public:
    void OnSpawnStart(const Event::GameEventArgsPtr& args);
    void OnGameOver(const Event::GameEventArgsPtr& args);

protected:
    void OnCreate() override;

private:
    double startTime = 0;
    int wavesReached = 0;
};

}  // namespace Services
