#pragma once

#include "engine/core/Scene.h"

namespace content {

// The object that tells the game services the facts of each game for its score.
void BuildScoreFacts(engine::Scene& scene);

}  // namespace content
