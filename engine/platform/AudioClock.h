#pragma once

#include "engine/core/Time.h"

namespace engine {

// Seconds of real time since a start, standing still while paused. We keep the play position
// ourselves: the mixer's own position is not trustworthy for every format and driver.
class AudioClock {
public:
    void Start() {
        startedAt_ = Now();
        paused_ = false;
    }
    void Pause() {
        if (!paused_) {
            pausedAt_ = Now();
            paused_ = true;
        }
    }
    void Resume() {
        if (paused_) {
            startedAt_ += Now() - pausedAt_;
            paused_ = false;
        }
    }
    double elapsed() const { return (paused_ ? pausedAt_ : Now()) - startedAt_; }

private:
    static double Now() { return Time::realTimeAsDouble(); }

    double startedAt_ = 0;
    double pausedAt_ = 0;
    bool paused_ = false;
};

}  // namespace engine
