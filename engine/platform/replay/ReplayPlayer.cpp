/*
 * Steps through the recorded frames in two calls a frame: NextDelta moves next_ on and gives the
 * delta, then BeginFrame restores the input of the frame just passed, at next_ - 1.
 */
#include "engine/platform/replay/ReplayPlayer.h"

#include "engine/core/Engine.h"

namespace engine {

std::optional<float> ReplayPlayer::NextDelta() {
    if (next_ >= static_cast<long>(frames_.size())) {
        return std::nullopt;
    }
    return frames_[static_cast<std::size_t>(next_++)].delta;
}

void ReplayPlayer::BeginFrame() {
    // No frame has been taken by NextDelta yet.
    if (next_ == 0) {
        return;
    }
    const ReplayFrame& frame = frames_[static_cast<std::size_t>(next_ - 1)];
    Input::Restore(frame.input);
    // Repeated in recorded order, once the input is in place.
    for (WindowEvent event : frame.input.windowEvents) {
        switch (event) {
            case WindowEvent::FocusLost:
                Engine::Get().SetFocus(false);
                break;
            case WindowEvent::FocusGained:
                Engine::Get().SetFocus(true);
                break;
            case WindowEvent::Quit:
                Engine::Get().Quit();
                break;
        }
    }
}

}  // namespace engine
