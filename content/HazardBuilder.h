#pragma once

#include "content/LevelTuning.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Diagnostics/RunSummary.h"

namespace content {

// The power-up spawner, dropping "1 Up" and "Rapid Fire" from just above the view.
void BuildPowerups(engine::Scene& scene, const tuning::LevelTuning& level);

// The bonus alien's spawner, with entry points beyond either side of the view, and the meteor
// spawner, which hears the ship's steering.
void BuildHazards(engine::Scene& scene, const tuning::LevelTuning& level);

// Lets the run's summary count power-ups, bonus aliens and meteors.
void CountHazards(engine::SceneObject& host, Diagnostics::RunSummary& summary);

}  // namespace content
