#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/Core/IntValue.h"
#include "game/GUI/GUIController.h"

namespace content {

// The screen of the play scene: lives and points, the last skill event, floating labels, the
// pause button and marker, the game-over text and the restart button, with keyboard and
// gamepad focus on its buttons. Shows the points held by `score`.
GUI::GUIController& BuildInGameScreen(engine::Scene& scene, Core::IntValue& score);
// A label that floats up from a world position and goes: the skill events' and power-ups' on
// the play screen and in the tutorial.
std::shared_ptr<engine::Template> FloatingLabel();

}  // namespace content
