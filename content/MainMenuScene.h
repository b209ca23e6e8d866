#pragma once

#include "engine/core/Scene.h"

namespace content {

// Scene 0, the main menu: the title, start and tutorial, the music and sound switches, the
// game-services switch with the leaderboard and achievement buttons, the level of play, the
// controls page, and the banner.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace content
