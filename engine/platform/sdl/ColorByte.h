#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/core/Vector.h"

namespace engine {

// A colour channel of 0 to 1 as SDL's byte, to the nearest step.
inline Uint8 ColorByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

}  // namespace engine
