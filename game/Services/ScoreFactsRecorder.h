#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/Event/GameEventArgs.h"

namespace Services {

// Tells the game services the facts of this game (its seed, the waves it reached, its length in
// game seconds and a name of its own), so that the scores reported when it ends are kept with
// them, as one entry however often its end is announced.
class ScoreFactsRecorder : public engine::Component {
public:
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
