#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider;
class SceneObject;

// One collider met by a ray query.
struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec2 point;
    // From the ray's origin, in world units.
    float distance = 0;
};

// What a ray query does with colliders that contain its origin.
enum class RayStart {
    // Reported first, at distance 0 and at the origin.
    HitsContaining,
    // Left out, so that a shooter's own outline does not stop its ray.
    SkipsContaining,
};

}  // namespace engine
