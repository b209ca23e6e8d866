/*
 * Synthesises each cue from a few voices: a function makes a buffer of the cue's length, adds
 * tones or noise to it, and passes it through Finished, which sets the peak. Cues made of a row of
 * notes get their buffer from Arpeggio instead. Times are in seconds and pitches in hertz, and no
 * state is kept between calls.
 */
#include "tools/audio/SoundEffects.h"

#include <array>

namespace synth {

namespace {

// Shares of the mixer's full scale. The frequent cues are the softest; the rare ones that
// sound alone (game over, the menu's) may be louder.
constexpr float kShotPeak = 0.12f;
// Peaks can add up when cues overlap: both shots, two explosions, a hit and a skill event come to
// 0.12 + 0.11 + 0.34 + 0.2 + 0.12 = 0.89, so raising one takes room from the music and the rest.
constexpr float kAlienShotPeak = 0.11f;
constexpr float kExplosionPeak = 0.17f;
constexpr float kHitPeak = 0.2f;
constexpr float kPowerUpPeak = 0.16f;
constexpr float kBonusPeak = 0.12f;
constexpr float kMeteorPeak = 0.16f;
constexpr float kSkillPeak = 0.12f;
constexpr float kGameOverPeak = 0.3f;
// Shared by both menu sounds, so moving and pressing keep to the same peak.
constexpr float kMenuPeak = 0.15f;

// Must come after the last Add, so that the peak covers the whole mix. The volumes inside a cue
// are therefore a balance between its voices, not its final loudness.
SampleBuffer Finished(SampleBuffer sound, float peak) {
    sound.Normalise(peak);
    return sound;
}

// Notes in a row, each `step` long, the last ringing for `tail`.
SampleBuffer Arpeggio(const std::vector<double>& notes, double step, double tail, Wave wave,
                      double duty = 0.5) {
    // Needs at least one note. The last one starts after all the other steps, so PowerUp's four
    // notes last 3 * 0.07 + 0.5 = 0.71 seconds.
    SampleBuffer sound(step * double(notes.size() - 1) + tail);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        bool last = i + 1 == notes.size();
        sound.Add({.start = step * double(i),
                   .duration = last ? tail : step,
                   .fromHz = notes[i],
                   .toHz = notes[i],
                   .volume = 0.4f,
                   .wave = wave,
                   .duty = duty,
                   .decay = last ? 6.0 : 2.0});
    }
    return sound;
}

}  // namespace

SampleBuffer SoundEffects::PlayerShot() {
    SampleBuffer sound(0.12);
    sound.Add(
        {.duration = 0.12, .fromHz = 1400, .toHz = 600, .volume = 0.5f, .duty = 0.25, .decay = 10});
    return Finished(sound, kShotPeak);
}

SampleBuffer SoundEffects::AlienShot() {
    SampleBuffer sound(0.22);
    sound.Add({.duration = 0.22, .fromHz = 420, .toHz = 160, .volume = 0.5f, .decay = 6});
    // The triangle runs at half the first voice's pitch at both ends of the glide, giving the shot
    // body an octave below.
    sound.Add({.duration = 0.22,
               .fromHz = 210,
               .toHz = 80,
               .volume = 0.3f,
               .wave = Wave::Triangle,
               .decay = 6});
    return Finished(sound, kAlienShotPeak);
}

SampleBuffer SoundEffects::Explosion() {
    SampleBuffer sound(0.9);
    sound.Add({.duration = 0.9,
               .fromHz = 4000,
               .toHz = 300,
               .volume = 0.9f,
               .wave = Wave::Noise,
               .decay = 4});
    // The thump ends at 0.4 seconds and leaves the noise to trail off alone. The buffer is as long
    // as the longer voice.
    sound.Add({.duration = 0.4,
               .fromHz = 110,
               .toHz = 35,
               .volume = 0.5f,
               .wave = Wave::Sine,
               .decay = 6});
    return Finished(sound, kExplosionPeak);
}

SampleBuffer SoundEffects::Hit() {
    SampleBuffer sound(0.45);
    sound.Add({.duration = 0.18,
               .fromHz = 6000,
               .toHz = 1500,
               .volume = 0.6f,
               .wave = Wave::Noise,
               .decay = 14});
    sound.Add(
        {.duration = 0.45, .fromHz = 330, .toHz = 90, .volume = 0.35f, .duty = 0.4, .decay = 5});
    // About a semitone below the tone above at both ends (330 against 311, 90 against 85), which
    // makes the clash. Starting 0.02 late, it ends at 0.42, still inside the buffer.
    sound.Add({.start = 0.02,
               .duration = 0.4,
               .fromHz = 311,
               .toHz = 85,
               .volume = 0.25f,
               .duty = 0.3,
               .decay = 5});
    return Finished(sound, kHitPeak);
}

SampleBuffer SoundEffects::PowerUp() {
    // C6 E6 G6 C7
    return Finished(Arpeggio({1046.5, 1318.5, 1568.0, 2093.0}, 0.07, 0.5, Wave::Triangle),
                    kPowerUpPeak);
}

SampleBuffer SoundEffects::BonusAlien() {
    constexpr double kLength = 1.6;
    constexpr double kWarble = 0.16;
    SampleBuffer sound(kLength);
    // Ten sweeps of 0.16 fill the 1.6 seconds. The sum in `at` gathers rounding error, and without
    // the small tolerance the tenth sweep could be skipped, leaving a gap at the end.
    for (double at = 0; at + kWarble <= kLength + 1e-9; at += kWarble) {
        double fall = at / kLength;
        // Each sweep rises, but from a lower start and more softly than the one before: the first
        // goes from 900 to 1300 at volume 0.4, the one at 0.8 seconds from 775 to 1125 at 0.3.
        sound.Add({.start = at,
                   .duration = kWarble,
                   .fromHz = 900 - 250 * fall,
                   .toHz = 1300 - 350 * fall,
                   .volume = 0.4f * float(1 - 0.5 * fall),
                   .wave = Wave::Triangle});
    }
    return Finished(sound, kBonusPeak);
}

SampleBuffer SoundEffects::Meteor() {
    SampleBuffer sound(1.1);
    sound.Add({.duration = 1.1,
               .fromHz = 2500,
               .toHz = 120,
               .volume = 0.6f,
               .wave = Wave::Noise,
               .decay = 2});
    sound.Add({.duration = 1.0,
               .fromHz = 220,
               .toHz = 40,
               .volume = 0.4f,
               .wave = Wave::Triangle,
               .decay = 2.5});
    return Finished(sound, kMeteorPeak);
}

SampleBuffer SoundEffects::SkillEvent() {
    // E6 then B6
    return Finished(Arpeggio({1318.5, 1975.5}, 0.06, 0.22, Wave::Square, 0.25), kSkillPeak);
}

SampleBuffer SoundEffects::GameOver() {
    // A4 F4 D4 A3, then the low A2 holding
    SampleBuffer sound = Arpeggio({440.0, 349.2, 293.7, 220.0}, 0.28, 1.2, Wave::Square, 0.5);
    // Enters with the arpeggio's last note, at 3 * 0.28 = 0.84, and an octave below it. Both end
    // at 2.04, the buffer's length, so a change to the step or the tail above has to be carried
    // over here.
    sound.Add({.start = 0.84,
               .duration = 1.2,
               .fromHz = 110,
               .toHz = 108,
               .volume = 0.45f,
               .wave = Wave::Triangle,
               .decay = 1.5});
    return Finished(sound, kGameOverPeak);
}

SampleBuffer SoundEffects::MenuFocus() {
    SampleBuffer sound(0.05);
    // A steady pitch, unlike the gliding shots, and a strong decay for so short a sound make it a
    // tick rather than a note.
    sound.Add({.duration = 0.05,
               .fromHz = 1760,
               .toHz = 1760,
               .volume = 0.4f,
               .duty = 0.25,
               .decay = 40});
    return Finished(sound, kMenuPeak);
}

SampleBuffer SoundEffects::MenuPress() {
    // A5 then E6
    return Finished(Arpeggio({880.0, 1318.5}, 0.05, 0.1, Wave::Square, 0.25), kMenuPeak);
}

}  // namespace synth
