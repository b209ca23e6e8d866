#pragma once

#include "engine/core/Scene.h"

namespace content {

// The canvas with the lives read-out and the game-over message.
void BuildStatusDisplay(engine::Scene& scene);

}  // namespace content
