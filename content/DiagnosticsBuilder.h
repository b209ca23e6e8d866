#pragma once

#include "engine/core/Scene.h"

namespace content {

// The developer's overlay of every scene: the frame rate and the latest log message, hidden
// until F3; and P for a screenshot.
void BuildDiagnostics(engine::Scene& scene);

}  // namespace content
