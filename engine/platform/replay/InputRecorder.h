#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/platform/replay/ReplayWriter.h"

namespace engine {

// Records each frame's delta and input for a replay. Add it right after the platform's input
// source (the window, when there is one) and before anything that reads or takes the input.
class InputRecorder : public EngineSystem {
public:
    // Frames are recorded from here on; none before.
    void Start(std::shared_ptr<ReplayWriter> writer) { writer_ = std::move(writer); }
    void BeginFrame() override;

private:
    std::shared_ptr<ReplayWriter> writer_;
};

}  // namespace engine
