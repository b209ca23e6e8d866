#pragma once

#include "engine/core/Scene.h"
#include "game/Core/IntValue.h"
#include "game/GUI/GUIController.h"

namespace content {

// The screen of the play scene: lives and points, the last skill event, floating labels, the
// pause button and marker, the game-over text and the restart button, with keyboard and
// gamepad focus on its buttons. Shows the points held by `score`.
GUI::GUIController& BuildInGameScreen(engine::Scene& scene, Core::IntValue& score);

}  // namespace content
