#pragma once

#include "engine/core/Scene.h"

namespace content {

// The star field behind the play: a far and a near layer of stars drifting down through the
// play area, each star released by a pooled spawner above the view and returned to its pool
// when it leaves the play area.
void BuildStarField(engine::Scene& scene);

}  // namespace content
