#pragma once

#include "engine/core/Scene.h"

namespace content {

// The scene's settings reader, answering with the player's switches as the store keeps them.
void BuildSettingsReader(engine::Scene& scene);

}  // namespace content
