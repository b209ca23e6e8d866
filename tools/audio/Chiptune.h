#pragma once

#include <vector>

#include "tools/audio/SampleBuffer.h"

namespace synth {

// A chord as MIDI note numbers: its root and whether its third is minor.
struct Chord {
    int root = 57;
    bool minor = false;
};

// A music loop in the old console manner: a square-wave arpeggio in sixteenths over one chord
// per bar, a triangle bass on the beats and a ticking noise hat. The loop ends on a bar line so
// that it repeats without a seam.
struct Chiptune {
    double bpm = 120;
    std::vector<Chord> bars;
    // Which chord tone each sixteenth plays: 0 root, 1 third, 2 fifth, 3 octave.
    std::vector<int> pattern;

    double seconds() const;
    SampleBuffer Render() const;

    static Chiptune MarchOfTheLine();
    static Chiptune LastStand();
    static Chiptune DeepSpace();

private:
    void AddBar(SampleBuffer& sound, const Chord& chord, double start) const;
};

}  // namespace synth
