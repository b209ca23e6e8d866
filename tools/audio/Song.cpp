/*
 * Arranges a song described as sections of chords, melody and groove into one mono buffer. The
 * Arranger walks the sections with a running bar count, writes the lead a section at a time and
 * the bass, drums and arpeggio a bar at a time. Positions are counted in beats or steps and become
 * seconds through beat_, while chords and melody are scale steps that Pitch turns into MIDI notes.
 * The lead has its own buffer so that it alone gets the echo, and joins the rest just before the
 * final scaling.
 */
#include "tools/audio/Song.h"

#include <cmath>
#include <cstddef>

#include "tools/audio/Drums.h"

namespace synth {

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = 16;
constexpr int kMotifBars = 2;

double Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Puts a song's sections into sound, voice by voice.
class Arranger {
public:
    // Both buffers span the whole song, so one time in seconds means the same place in either.
    explicit Arranger(const Song& song)
        : song_(song), beat_(60.0 / song.bpm), mix_(song.seconds()), lead_(song.seconds()) {}

    // Meant to run once per Arranger: the voices are added to the buffers, so a second run would
    // double them.
    SampleBuffer Render() {
        int bar = 0;
        for (std::size_t s = 0; s < song_.sections.size(); ++s) {
            const Section& section = song_.sections[s];
            bool last = s + 1 == song_.sections.size();
            Lead(section, bar);
            for (int b = 0; b < static_cast<int>(section.chords.size()); ++b) {
                int chord = section.chords[static_cast<std::size_t>(b)];
                Bass(section, chord, bar + b);
                // The first section gets no crash and the last no fill, since a fill leads into a
                // section that follows.
                Beat(section, b, bar + b, s > 0, !last);
                if (section.arpeggio) {
                    Arpeggio(chord, bar + b);
                }
            }
            bar += static_cast<int>(section.chords.size());
        }
        // The lead sings in a room: its echo a dotted eighth behind.
        lead_.Echo(beat_ * 0.75, 0.28f);
        // The echo has to be in the lead by now; applied after this mix it would smear the drums
        // and bass too.
        mix_.Mix(lead_, 1);
        // Scaling comes last because only the full sum shows the true peak.
        mix_.Normalise(0.89f);
        return mix_;
    }

private:
    double BarStart(int bar) const { return bar * kBeatsPerBar * beat_; }

    // The MIDI note `step` steps of the scale above the chord's root, `octave` octaves up.
    int Pitch(int chord, int step, int octave) const {
        // Degrees wrap round the seven-note scale in both directions. Chord 5 with step 4 is
        // degree 9: scale entry 2, one octave up. Chord 0 with step -2 is degree -2: entry 5, one
        // octave down. The added 7 is needed because % keeps the sign of a negative degree.
        int degree = chord + step;
        int within = ((degree % 7) + 7) % 7;
        int octaves = (degree - within) / 7 + octave;
        return song_.tonic + song_.scale[static_cast<std::size_t>(within)] + 12 * octaves;
    }

    // The chord under a beat of the section that starts at `firstBar`.
    static int ChordAt(const Section& section, double beat) {
        // Beat 5.5 falls in bar 1. A beat past the section's end keeps the last chord; the section
        // must have at least one, or the size minus one would wrap.
        auto bar = static_cast<std::size_t>(beat / kBeatsPerBar);
        return section.chords[std::min(bar, section.chords.size() - 1)];
    }

    void Note(SampleBuffer& into, double at, double beats, int midi, float volume, double duty) {
        double hz = Hz(midi);
        // Sounding for 92 percent of the length separates repeated notes. Only notes of three
        // quarters of a beat or more get vibrato, so running eighths stay straight.
        into.Add({.start = at,
                  .duration = beats * beat_ * 0.92,
                  .fromHz = hz,
                  .toHz = hz,
                  .volume = volume,
                  .duty = duty,
                  .decay = 1.1,
                  .vibrato = beats >= 0.75 ? 0.15 : 0});
    }

    // One phrase of `motif`, `shift` steps up, starting at beat `from` of the section; the home
    // phrase lands on the chord's root and holds it to the phrase's end.
    void Phrase(const Section& section, int firstBar, double from, const Motif& motif, int shift,
                bool home) {
        // A phrase spans 8 beats, so a final note that enters at beat 6 of it is stretched to 2
        // beats whatever its written length.
        const double phraseEnd = from + kMotifBars * kBeatsPerBar;
        for (std::size_t i = 0; i < motif.size(); ++i) {
            const MotifNote& n = motif[i];
            bool final = home && i + 1 == motif.size();
            double beat = from + n.beat;
            // The landing note drops the shift as well, so a raised phrase still ends on the root.
            int step = final ? 0 : n.step + shift;
            double length = final ? phraseEnd - beat : n.length;
            Note(lead_, BarStart(firstBar) + beat * beat_, length,
                 Pitch(ChordAt(section, beat), step, 1), 0.3f, 0.25);
        }
    }

    // The theme in running eighths an octave up: a held note turns into itself and the steps
    // above it in turn; a second, softer voice follows a third below.
    void Variation(const Section& section, int firstBar, double from) {
        for (const MotifNote& n : song_.theme) {
            // The small margin keeps a length a rounding error above a multiple of half a beat
            // from gaining an extra note.
            for (double t = 0; t < n.length - 1e-9; t += 0.5) {
                double beat = from + n.beat + t;
                // A note of 2 beats becomes four eighths at its own step, then 1 and 2 above, then
                // its own again.
                int step = n.step + (t > 0 ? static_cast<int>(t * 2) % 3 : 0);
                // Looked up for each eighth, so a note held across a bar line follows the new
                // chord.
                int chord = ChordAt(section, beat);
                double at = BarStart(firstBar) + beat * beat_;
                Note(lead_, at, 0.5, Pitch(chord, step, 2), 0.24f, 0.25);
                // This voice goes straight into the mix and therefore gets no echo.
                Note(mix_, at, 0.5, Pitch(chord, step - 2, 1), 0.09f, 0.125);
            }
        }
    }

    void Lead(const Section& section, int firstBar) {
        // Whole phrases only: a section of five bars has two, and its last bar carries no lead.
        const int phrases = static_cast<int>(section.chords.size()) / kMotifBars;
        for (int p = 0; p < phrases; ++p) {
            double from = p * kMotifBars * kBeatsPerBar;
            bool home = p + 1 == phrases;
            switch (section.melody) {
                case Melody::None:
                    break;
                case Melody::Theme:
                    // Every second phrase repeats the theme two scale steps higher.
                    Phrase(section, firstBar, from, song_.theme, p % 2 == 1 ? 2 : 0, home);
                    break;
                case Melody::Answer:
                    Phrase(section, firstBar, from, song_.answer, 0, home);
                    break;
                case Melody::Variation:
                    Variation(section, firstBar, from);
                    break;
                case Melody::Cadence:
                    // The cadence is played once, in the first two bars; further phrases of the
                    // section stay without a lead.
                    if (p == 0) {
                        Phrase(section, firstBar, from, {{0, 2, 4}, {2, 2, 2}, {4, 4, 0}}, 0,
                               false);
                    }
                    break;
            }
        }
    }

    void BassNote(double at, double beats, int midi, double decay) {
        double hz = Hz(midi);
        mix_.Add({.start = at,
                  .duration = beats * beat_ * 0.9,
                  .fromHz = hz,
                  .toHz = hz,
                  .volume = 0.42f,
                  .wave = Wave::Triangle,
                  .decay = decay});
    }

    void Bass(const Section& section, int chord, int bar) {
        // One octave below the song's tonic register, two below the theme. The offsets added to it
        // below are semitones, not scale steps: 7 is a fifth and 12 an octave.
        const int root = Pitch(chord, 0, -1);
        const double start = BarStart(bar);
        // Eight entries fill one bar, half a beat apart.
        auto eighths = [&](const std::array<int, 8>& offsets) {
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                BassNote(start + double(i) * beat_ / 2, 0.5, root + offsets[i], 3);
            }
        };
        switch (section.groove) {
            case Groove::Sparse:
                BassNote(start, kBeatsPerBar, root, 0.6);
                break;
            case Groove::March:
                eighths({0, 0, 12, 0, 7, 0, 12, 7});
                break;
            case Groove::Drive:
                eighths({0, 0, 0, 12, 0, 0, 7, 12});
                break;
            case Groove::HalfTime:
                // The root rings for two beats, then notes at beats 2.5 and 3.5 push towards the
                // next bar.
                BassNote(start, 2, root, 0.8);
                BassNote(start + 2.5 * beat_, 1, root + 7, 1.5);
                BassNote(start + 3.5 * beat_, 0.5, root + 12, 3);
                break;
        }
    }

    // The drums of bar `b` of the section; the section's last bar rolls into the next one.
    void Beat(const Section& section, int b, int bar, bool crashIn, bool fillOut) {
        const double step = beat_ / 4;
        const double start = BarStart(bar);
        const int bars = static_cast<int>(section.chords.size());
        // Only the closing bar of a section that has a successor gets the roll.
        bool fill = fillOut && b + 1 == bars;
        if (crashIn && b == 0) {
            Drums::Crash(mix_, start);
        }
        for (int s = 0; s < kStepsPerBar; ++s) {
            double at = start + s * step;
            // The roll replaces the groove for the bar's last beat, growing through 0.45, 0.63,
            // 0.81 and 0.99, which stays within the velocity range.
            if (fill && s >= 12) {
                Drums::Snare(mix_, at, 0.45f + 0.18f * float(s - 12));
                continue;
            }
            switch (section.groove) {
                case Groove::Sparse:
                    if (s % 2 == 0) {
                        Drums::Hat(mix_, at, s % 4 == 0 ? 0.7f : 0.4f);
                    }
                    // The kick waits for the second half of the section: in eight bars it enters
                    // at the fifth.
                    if (s == 0 && b >= bars / 2) {
                        Drums::Kick(mix_, at, 0.8f);
                    }
                    break;
                case Groove::March:
                    // Kicks fall on the first and third beats; every second bar adds one at step
                    // 14 as a pickup to the next.
                    if (s == 0 || s == 8 || (s == 14 && b % 2 == 1)) {
                        Drums::Kick(mix_, at);
                    }
                    if (s == 4 || s == 12) {
                        Drums::Snare(mix_, at);
                    }
                    if (s % 2 == 0) {
                        Drums::Hat(mix_, at, s % 4 == 0 ? 0.8f : 0.5f);
                    }
                    break;
                case Groove::Drive:
                    if (s == 0 || s == 6 || s == 8 || (s == 11 && b % 2 == 1)) {
                        Drums::Kick(mix_, at);
                    }
                    if (s == 4 || s == 12) {
                        Drums::Snare(mix_, at);
                    }
                    // A hat on every sixteenth, louder on the eighths, with the open one just
                    // before the bar ends.
                    Drums::Hat(mix_, at, s % 2 == 0 ? 0.8f : 0.35f, s == 14);
                    break;
                case Groove::HalfTime:
                    if (s == 0 || (s == 10 && b % 2 == 1)) {
                        Drums::Kick(mix_, at);
                    }
                    // A single snare on the third beat, where the other snare grooves have two,
                    // makes the same tempo feel half as fast.
                    if (s == 8) {
                        Drums::Snare(mix_, at);
                    }
                    if (s % 4 == 0) {
                        Drums::Hat(mix_, at, 0.6f, s == 12);
                    }
                    break;
            }
        }
    }

    // Sixteenths running up and down the chord, quietly, under the lead.
    void Arpeggio(int chord, int bar) {
        // Scale steps 0, 2, 4 and 7 are root, third, fifth and octave. The figure restarts in each
        // bar, running twice and then for its first four notes.
        constexpr std::array<int, 6> kSteps{0, 2, 4, 7, 4, 2};
        for (int s = 0; s < kStepsPerBar; ++s) {
            int step = kSteps[static_cast<std::size_t>(s) % kSteps.size()];
            double hz = Hz(Pitch(chord, step, 0));
            mix_.Add({.start = BarStart(bar) + s * beat_ / 4,
                      .duration = beat_ / 4 * 0.85,
                      .fromHz = hz,
                      .toHz = hz,
                      .volume = 0.07f,
                      .duty = 0.125,
                      .decay = 9});
        }
    }

    // Held by reference, so the song must outlive the Arranger.
    const Song& song_;
    double beat_;
    SampleBuffer mix_;
    SampleBuffer lead_;
};

}  // namespace

int Song::bars() const {
    int count = 0;
    for (const Section& section : sections) {
        count += static_cast<int>(section.chords.size());
    }
    return count;
}

double Song::seconds() const {
    // Eight bars at 120 bpm give 32 beats of half a second, 16 s. Sound still ringing at that
    // point is cut by the buffer.
    return bars() * kBeatsPerBar * 60.0 / bpm;
}

SampleBuffer Song::Render() const {
    // A fresh Arranger starts from silent buffers and the same noise seed, so each call yields the
    // same sound.
    return Arranger(*this).Render();
}

}  // namespace synth
