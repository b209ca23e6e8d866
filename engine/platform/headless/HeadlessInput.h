#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/Input.h"

namespace engine {

// The input source of a run without a window: no device speaks, but each frame is still a new
// frame of input, so a key a script pressed is "down" in one frame only.
class HeadlessInput : public EngineSystem {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};

}  // namespace engine
