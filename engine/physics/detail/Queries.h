#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine::detail {

// Every fixture along the segment from `origin` over `length`, nearest first.
std::vector<RaycastHit> CastRay(const b2World& world, Vec2 origin, Vec2 direction, float length,
                                RayStart start);

// The nearest fixture along the segment whose collider `accepts`; the others let it pass.
std::optional<RaycastHit> CastRayFirst(const b2World& world, Vec2 origin, Vec2 direction,
                                       float length, RayStart start,
                                       const std::function<bool(const Collider&)>& accepts);

// Every fixture whose shape reaches into the circle.
std::vector<Collider*> OverlapCircle(const b2World& world, Vec2 center, float radius);

}  // namespace engine::detail
