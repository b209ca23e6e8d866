#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/audio/SampleBuffer.h"

namespace synth {

// A note of a tune, placed in beats from the start of its phrase. Its pitch is a step of the
// scale above the root of the chord under it: 0, 2 and 4 are the chord's own tones, the others
// pass between them.
struct MotifNote {
    double beat = 0;
    double length = 1;
    int step = 0;
};
// Two bars of tune from which a song's melodies are grown.
using Motif = std::vector<MotifNote>;

// What the lead plays in a section.
enum class Melody {
    None,
    // The theme, the same again a third higher, the theme, and the theme coming home to the
    // chord's root.
    Theme,
    // The answering tune in every phrase, coming home at the end.
    Answer,
    // The theme an octave up in running eighths, with a second voice a third below.
    Variation,
    // A slow fall to the root, to end on.
    Cadence,
};

// What the drums and the bass play in a section.
enum class Groove {
    Sparse,    // ticking hats, a kick creeping in, the bass on the bar
    March,     // kick on one and three, snare on two and four, an octave-leaping bass
    Drive,     // syncopated kick, sixteenth hats, a running bass
    HalfTime,  // the snare on three only, a bass that breathes
};

struct Section {
    std::string name;
    // One chord per bar, as the step of the scale it stands on (0 is the key's tonic).
    std::vector<int> chords;
    Melody melody = Melody::None;
    Groove groove = Groove::March;
    bool arpeggio = false;
};

// One piece of music in our arcade style: chip voices in a minor mode over a drum kit, in 4/4.
struct Song {
    std::string title;
    double bpm = 120;
    // The key's tonic as a MIDI note; the lead sings an octave above it.
    int tonic = 57;
    // Semitones of each step of the scale above the tonic.
    std::array<int, 7> scale{};
    Motif theme;
    Motif answer;
    std::vector<Section> sections;

    int bars() const;
    double seconds() const;
    SampleBuffer Render() const;
};

inline constexpr std::array<int, 7> kAeolian{0, 2, 3, 5, 7, 8, 10};
inline constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
inline constexpr std::array<int, 7> kPhrygian{0, 1, 3, 5, 7, 8, 10};

}  // namespace synth
