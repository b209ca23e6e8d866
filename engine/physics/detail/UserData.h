#pragma once

#include <box2d/box2d.h>

namespace engine {
class Collider;
}

namespace engine::detail {

class Body;

// Box2D keeps one number per fixture and per body for us: the collider and our body record.
inline Collider* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

inline Body* BodyOf(b2Fixture& fixture) {
    return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace engine::detail
