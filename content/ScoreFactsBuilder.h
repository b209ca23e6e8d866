#pragma once

#include "engine/core/Scene.h"
#include "game/Core/Difficulty.h"

namespace content {

// The object that tells the game services the facts of each game, played at `level`, for its
// score.
void BuildScoreFacts(engine::Scene& scene, Core::Difficulty level);

}  // namespace content
