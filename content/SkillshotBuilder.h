#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Core/IntValue.h"

namespace content {

// The skill rules under their detector, the score keeper and the achievements, each hearing
// the channels it answers. The dodge rules watch `ship`. Returns the score's holder, which the
// read-outs show.
Core::IntValue& BuildSkillsAndScore(engine::Scene& scene, engine::SceneObject& ship);

// The skill rules under their detector alone, announcing each skill event recognised: for a
// scene that shows them without keeping a score.
void BuildSkillDetector(engine::Scene& scene, engine::SceneObject& ship);

}  // namespace content
