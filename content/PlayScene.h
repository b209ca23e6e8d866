#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "game/Diagnostics/RunCounts.h"

namespace content {

struct PlaySceneOptions {
    // The computer flies the ship instead of the player.
    bool autopilot = false;
    // Where each game's summary counts go, afresh for every game; none when unset.
    std::shared_ptr<Diagnostics::RunCounts> counts;
    bool quitOnGameOver = false;
    // The autopilot stands still, so that the ship draws meteors.
    bool autopilotIdle = false;
    // The wave pattern file; the shipped one when empty.
    std::string wavesFile;
    // Called when the scene finds no wave to play, after the reason went to the log; the engine
    // is then asked to quit.
    std::function<void()> cannotStart;
};

// Scene 2: the formation and its waves, the ship, the play area and the invasion line, the
// power-ups, the bonus alien, the meteors and the star field behind them, and the in-game screen.
void BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options);

}  // namespace content
