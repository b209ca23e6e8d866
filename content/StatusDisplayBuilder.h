#pragma once

#include "engine/core/Scene.h"
#include "game/Core/IntValue.h"

namespace content {

// The canvas with the lives and score read-outs and the game-over message.
void BuildStatusDisplay(engine::Scene& scene, Core::IntValue& score);

}  // namespace content
