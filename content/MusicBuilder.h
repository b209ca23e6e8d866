#pragma once

#include "engine/core/Scene.h"
#include "game/Core/MusicController.h"

namespace content {

// The music player of a scene: our four pieces in a random chain, streamed from their files.
// The scene uses our sounds with it.
Core::MusicController& BuildMusic(engine::Scene& scene);
// The play scene's, which softens into a pause with the game, comes back with it, and fades out
// and stops at game over.
void BuildPlayMusic(engine::Scene& scene);

}  // namespace content
