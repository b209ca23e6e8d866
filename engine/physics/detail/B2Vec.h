/*
 * Converts the engine's Vec2 to Box2D's vector, component by component.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/core/Vector.h"

namespace engine::detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine::detail
