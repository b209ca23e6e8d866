#pragma once

#include <string>
#include <vector>

#include "content/LevelTuning.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace content {

// The marching formation between its two limit markers, below `parent` when given, marching as
// fast as `level` has it. It stands still while a wave appears.
engine::SceneObject& BuildFormation(engine::Scene& scene, engine::SceneObject* parent = nullptr,
                                    const tuning::LevelTuning& level = tuning::kNormal);

// The wave spawner making `waves` of the aliens of `level` under `formation`, with its appear
// logic below it, and below `parent` when given.
engine::SceneObject& BuildWaveSpawner(engine::Scene& scene, engine::SceneObject& formation,
                                      std::vector<std::string> waves,
                                      engine::SceneObject* parent = nullptr,
                                      Core::Difficulty level = Core::Difficulty::Normal);

// The sensor area whose exit removes what leaves the field.
void BuildPlayArea(engine::Scene& scene);

}  // namespace content
