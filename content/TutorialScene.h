#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "game/Diagnostics/RunCounts.h"

namespace content {

// Scene 1, the tutorial: the ordinary ship flown by a script under three pages of explanation
// (the controls, the power-ups, the skill events), the lives and the power-up labels, and the
// buttons between the pages and back to the main menu. With `counts`, the pages shown and the
// power-ups caught are written there for the run's summary.
void BuildTutorialScene(engine::Scene& scene,
                        const std::shared_ptr<Diagnostics::RunCounts>& counts = nullptr);

}  // namespace content
