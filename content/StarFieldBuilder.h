#pragma once

#include "engine/core/Scene.h"

namespace content {

// The star field behind the play: a far and a near layer of stars drifting down through a field
// a little larger than the view, each star released by a pooled spawner above the view and
// returned to its pool when it leaves the field.
void BuildStarField(engine::Scene& scene);

}  // namespace content
