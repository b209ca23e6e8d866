#pragma once

#include "content/Tuning.h"
#include "game/Core/Difficulty.h"

namespace content {

// The values a level of play scales (content/Tuning.h).
const tuning::LevelTuning& TuningFor(Core::Difficulty level);

}  // namespace content
