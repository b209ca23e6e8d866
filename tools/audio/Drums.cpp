/*
 * Builds each drum hit by adding one or two short tones to the caller's buffer at a given second.
 * Velocity scales the volume alone, so a soft hit keeps its length and colour, and hits add to
 * what the buffer already holds.
 */
#include "tools/audio/Drums.h"

namespace synth {

void Drums::Kick(SampleBuffer& into, double at, float velocity) {
    into.Add({.start = at,
              .duration = 0.22,
              .fromHz = 160,
              .toHz = 42,
              .volume = 0.45f * velocity,
              .wave = Wave::Sine,
              .decay = 14});
}

void Drums::Snare(SampleBuffer& into, double at, float velocity) {
    into.Add({.start = at,
              .duration = 0.16,
              .fromHz = 9000,
              .toHz = 6000,
              .volume = 0.28f * velocity,
              .wave = Wave::Noise,
              .decay = 22});
    // The low tone stops after half the noise's length, leaving the noise to ring out alone.
    into.Add({.start = at,
              .duration = 0.08,
              .fromHz = 220,
              .toHz = 150,
              .volume = 0.22f * velocity,
              .wave = Wave::Triangle,
              .decay = 30});
}

void Drums::Hat(SampleBuffer& into, double at, float velocity, bool open) {
    // Length and decay change together: a closed hat has faded to about 6 percent by its end, an
    // open one to about 8, so neither is cut off loud.
    into.Add({.start = at,
              .duration = open ? 0.18 : 0.04,
              .fromHz = 16000,
              .toHz = 15000,
              .volume = 0.09f * velocity,
              .wave = Wave::Noise,
              .decay = open ? 14.0 : 70.0});
}

void Drums::Crash(SampleBuffer& into, double at, float velocity) {
    into.Add({.start = at,
              .duration = 1.4,
              .fromHz = 12000,
              .toHz = 9000,
              .volume = 0.14f * velocity,
              .wave = Wave::Noise,
              .decay = 3});
}

}  // namespace synth
