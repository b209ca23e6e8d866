#pragma once

#include "engine/core/Scene.h"

namespace content {

// Scene 1, the tutorial. Until its pages are built it tells the controls and leads back to the
// main menu.
void BuildTutorialScene(engine::Scene& scene);

}  // namespace content
