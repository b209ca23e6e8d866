#pragma once

#include "engine/core/Time.h"

// The game clock as the effects read it. "Now" is the game time of the frame; a phase is over
// once its end has come due within the engine's margin for due times, as a wait of the same
// length would be: sums of float frame steps fall a hair short of the decimal times authored.
struct PhaseClock {
    static float Now() { return engine::Time::time(); }
    static float Since(float start) { return Now() - start; }
    static bool Running(float start, float length) {
        return Since(start) < length - static_cast<float>(engine::Time::kDueTolerance);
    }
    static bool Reached(float when) {
        return Now() >= when - static_cast<float>(engine::Time::kDueTolerance);
    }
    // The elapsed share of a phase, clamped to 0..1; a phase of no length is complete at once.
    static float Progress(float start, float length) {
        return length > 0 ? engine::Clamp01(Since(start) / length) : 1.0f;
    }
};
