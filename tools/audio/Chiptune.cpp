/*
 * Renders a looping tune from a chord list and a step pattern. Render sizes the buffer from the
 * tempo and the number of bars, lets AddBar lay three voices over each bar, and scales the sum
 * last, since overlapping voices add up. The tunes at the end only fill in the data.
 */
#include "tools/audio/Chiptune.h"

#include <array>
#include <cmath>

namespace synth {

namespace {

constexpr int kStepsPerBar = 16;

// Equal temperament: note 69 is 440 Hz and twelve semitones double it, so note 57 gives 220 Hz.
double Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

int ChordTone(const Chord& chord, int index) {
    const std::array<int, 4> intervals{0, chord.minor ? 3 : 4, 7, 12};
    return chord.root + intervals[static_cast<std::size_t>(index) % intervals.size()];
}

}  // namespace

double Chiptune::seconds() const {
    // 15 / bpm is a quarter of a beat, one step: at 120 bpm a step lasts 0.125 s, a bar 2 s and
    // eight bars 16 s.
    return double(bars.size()) * kStepsPerBar * 15.0 / bpm;
}

SampleBuffer Chiptune::Render() const {
    SampleBuffer sound(seconds());
    double bar = kStepsPerBar * 15.0 / bpm;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        AddBar(sound, bars[i], double(i) * bar);
    }
    sound.Normalise(0.8f);
    return sound;
}

void Chiptune::AddBar(SampleBuffer& sound, const Chord& chord, double start) const {
    double step = 15.0 / bpm;
    for (int s = 0; s < kStepsPerBar; ++s) {
        double at = start + s * step;
        // The pattern starts afresh in each bar: one of six entries plays twice and then its first
        // four. It must not be empty, as its size is the divisor. The 12 lifts the lead an octave
        // above the chord.
        double lead = Hz(ChordTone(chord, pattern[std::size_t(s) % pattern.size()]) + 12);
        sound.Add({.start = at,
                   .duration = step * 0.9,
                   .fromHz = lead,
                   .toHz = lead,
                   .volume = 0.14f,
                   .duty = 0.25,
                   .decay = 4});
        // Steps 0, 4, 8 and 12 are the beats; 3.5 steps of sound leave a short gap before the next
        // bass note.
        if (s % 4 == 0) {
            double bass = Hz(chord.root - 12);
            sound.Add({.start = at,
                       .duration = step * 3.5,
                       .fromHz = bass,
                       .toHz = bass,
                       .volume = 0.4f,
                       .wave = Wave::Triangle,
                       .decay = 1});
        }
        // Steps 2, 6, 10 and 14 put the tick halfway between the bass notes.
        if (s % 4 == 2) {
            sound.Add({.start = at,
                       .duration = 0.03,
                       .fromHz = 9000,
                       .toHz = 7000,
                       .volume = 0.08f,
                       .wave = Wave::Noise,
                       .decay = 60});
        }
    }
}

Chiptune Chiptune::MarchOfTheLine() {
    std::vector<Chord> progression{{57, true}, {53, false}, {60, false}, {55, false}};
    Chiptune tune{.bpm = 120, .bars = progression, .pattern = {0, 1, 2, 3, 2, 1}};
    // The second pass is copied from the separate list, because a vector can't insert a range of
    // its own elements.
    tune.bars.insert(tune.bars.end(), progression.begin(), progression.end());
    return tune;
}

Chiptune Chiptune::LastStand() {
    std::vector<Chord> progression{{52, true}, {48, false}, {55, false}, {50, false}};
    Chiptune tune{.bpm = 150, .bars = progression, .pattern = {0, 2, 1, 3}};
    tune.bars.insert(tune.bars.end(), progression.begin(), progression.end());
    return tune;
}

Chiptune Chiptune::DeepSpace() {
    return {.bpm = 100,
            .bars = {{50, true}, {46, false}, {53, false}, {48, false}},
            .pattern = {0, 1, 2, 1, 3, 2}};
}

}  // namespace synth
