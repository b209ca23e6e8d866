#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "game/Diagnostics/RunCounts.h"

namespace content {

struct PlaySceneOptions {
    // The computer flies the ship instead of the player.
    bool autopilot = false;
    // Where the run's summary counts go; none when unset.
    std::shared_ptr<Diagnostics::RunCounts> counts;
    bool quitOnGameOver = false;
    // The autopilot stands still, so that the ship draws meteors.
    bool autopilotIdle = false;
};

// Scene 2: the formation and its waves, the ship, the play area and the invasion line, the
// power-ups, the bonus alien, the meteors and the star field behind them.
void BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options);

}  // namespace content
