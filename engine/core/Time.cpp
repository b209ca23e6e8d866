/*
 * Advances both clocks by one clamped step per frame. At time scale 0.5, a 0.5 s frame adds 1/3 s
 * of real and 1/6 s of game time.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    gameTime_ = 0;
    realTime_ = 0;
    delta_ = 0;
    realDelta_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

void Time::BeginFrame(float realDelta) {
    if (realDelta > kMaxDeltaTime) {
        realDelta = kMaxDeltaTime;
    }
    if (realDelta < 0) {
        realDelta = 0;
    }
    realDelta_ = realDelta;
    realTime_ += realDelta;
    delta_ = realDelta * timeScale_;
    gameTime_ += delta_;
    ++frameCount_;
}

}  // namespace engine
