#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FocusNavigator.h"
#include "game/GUI/ControlsPage.h"

namespace content {

// The menu's controls page, built closed under `canvas`; `menuFocus` is the menu's navigation,
// which waits while the page is open.
GUI::ControlsPage& BuildControlsPage(engine::Scene& scene, engine::SceneObject& canvas,
                                     engine::FocusNavigator& menuFocus);

}  // namespace content
