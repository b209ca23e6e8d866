/*
 * Passes each frame's unscaled delta and current input to the writer Start gave.
 */
#include "engine/platform/replay/InputRecorder.h"

#include "engine/core/Time.h"

namespace engine {

void InputRecorder::BeginFrame() {
    if (!writer_) {
        return;
    }
    writer_->Add({Time::unscaledDeltaTime(), Input::current()});
}

}  // namespace engine
