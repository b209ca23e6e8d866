#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace content {

// The marching formation between its two limit markers, below `parent` when given. It stands
// still while a wave appears.
engine::SceneObject& BuildFormation(engine::Scene& scene, engine::SceneObject* parent = nullptr);

// The wave spawner making `waves` under `formation`, with its appear logic below it, and below
// `parent` when given.
engine::SceneObject& BuildWaveSpawner(engine::Scene& scene, engine::SceneObject& formation,
                                      std::vector<std::string> waves,
                                      engine::SceneObject* parent = nullptr);

// The sensor area whose exit removes what leaves the field.
void BuildPlayArea(engine::Scene& scene);

}  // namespace content
