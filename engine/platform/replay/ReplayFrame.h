#pragma once

#include "engine/platform/Input.h"

namespace engine {

// One frame as the game saw it: the real time it covered and everything the input offered.
struct ReplayFrame {
    float delta = 0;
    Input::State input;

    bool operator==(const ReplayFrame&) const = default;
};

}  // namespace engine
