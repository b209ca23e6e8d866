#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace content {

// An empty object whose world position others read: a limit, a spawn point.
inline engine::SceneObject& Marker(engine::Scene& scene, const char* name, engine::Vec3 position) {
    engine::SceneObject& marker = scene.CreateObject(name);
    marker.setPosition(position);
    return marker;
}

}  // namespace content
