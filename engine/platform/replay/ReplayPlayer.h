#pragma once

#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/replay/ReplayFrame.h"

namespace engine {

// Plays recorded frames back as the input source: the main loop asks it for each frame's
// delta, and in the frame it puts back the input as it was and repeats what the window told
// the engine (focus, quit). Add it where the input source stood: first, or right after a window
// that only shows.
class ReplayPlayer : public EngineSystem {
public:
    explicit ReplayPlayer(std::vector<ReplayFrame> frames) : frames_(std::move(frames)) {}

    // The delta of the next frame, or nothing once every frame was played.
    std::optional<float> NextDelta();
    void BeginFrame() override;

    long framesPlayed() const { return next_; }

private:
    std::vector<ReplayFrame> frames_;
    long next_ = 0;
};

}  // namespace engine
