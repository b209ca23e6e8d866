#pragma once

#include <vector>

#include "engine/core/Vector.h"

// One leg of a scale effect's cycle.
struct ScalePhase {
    engine::Vec3 from;
    engine::Vec3 to;
    float length = 0;
};

// A cycle from `base` to `target` over `time` seconds, or, with `scaleBack`, there in half the
// time and back in the other half.
inline std::vector<ScalePhase> ScaleCycle(engine::Vec3 base, engine::Vec3 target, float time,
                                          bool scaleBack) {
    if (!scaleBack) {
        return {{base, target, time}};
    }
    return {{base, target, time / 2}, {target, base, time / 2}};
}
