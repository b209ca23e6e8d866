#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace content {

// Every moving object of the play field: a dynamic body that gravity and turning leave alone,
// moved by its transform, with a sensor outline of `size`, so that things overlap and report
// it without pushing one another.
void AddSensorBody(engine::SceneObject& object, engine::Vec2 size);

}  // namespace content
