#pragma once

#include "tools/audio/SampleBuffer.h"

namespace synth {

// The drum kit of the music, each hit made of a tone or two; `velocity` from 0 to 1.
class Drums {
public:
    // A sine dropping fast from a knock to a boom.
    static void Kick(SampleBuffer& into, double at, float velocity = 1);
    // A burst of bright noise over a short low tone.
    static void Snare(SampleBuffer& into, double at, float velocity = 1);
    // A tick of very high noise; an open hat rings longer.
    static void Hat(SampleBuffer& into, double at, float velocity = 1, bool open = false);
    // A long wash of noise that marks a new section.
    static void Crash(SampleBuffer& into, double at, float velocity = 1);
};

}  // namespace synth
