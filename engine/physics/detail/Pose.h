#pragma once

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine::detail {

// Where an object stands in the plane: world x, y and the rotation about z in radians.
struct Pose {
    Vec2 position;
    float angle = 0;

    static Pose Of(const SceneObject& object) {
        return {object.position().xy(), object.rotation().zDegrees() * kRadiansPerDegree};
    }
    bool operator==(const Pose&) const = default;

    static constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
};

inline Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine::detail
