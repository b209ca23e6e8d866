/*
 * Synthesises tones sample by sample and adds them to a fixed-length mono buffer. Add tracks the
 * phase of each tone, asks Oscillate for the wave's value and shapes it with Envelope. Mix, Echo
 * and Normalise then work on the finished samples, so their order matters: an echo added after
 * scaling could lift the peak again. The noise state belongs to the buffer and carries over from
 * tone to tone.
 */
#include "tools/audio/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kAttack = 0.003;
constexpr double kRelease = 0.01;
constexpr double kVibratoHz = 5.5;
constexpr double kVibratoOnset = 0.15;

// The correction that takes the click out of a square's jump when the jump falls between two
// samples (a polynomial band-limited step): the square then has no harsh aliasing whistle.
double Blep(double t, double step) {
    // Just after a jump the correction starts at -1 and reaches 0 one sample later; just before
    // the next it climbs from 0 to 1.
    if (t < step) {
        t /= step;
        return t + t - t * t - 1;
    }
    if (t > 1 - step) {
        t = (t - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

SampleBuffer::SampleBuffer(double seconds)
    : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

void SampleBuffer::Add(const Tone& tone) {
    // The start must not be negative, as it becomes an unsigned index.
    auto first = static_cast<std::size_t>(tone.start * kRate);
    auto count = static_cast<std::size_t>(tone.duration * kRate);
    double phase = 0;
    // A tone past the buffer's end is cut, and one of zero length never reaches the division by
    // its duration.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = double(i) / kRate;
        double hz = tone.fromHz + (tone.toHz - tone.fromHz) * (t / tone.duration);
        if (tone.vibrato > 0 && t > kVibratoOnset) {
            double wobble = std::sin(2 * std::numbers::pi * kVibratoHz * (t - kVibratoOnset));
            hz *= std::pow(2.0, tone.vibrato * wobble / 12);
        }
        // Summing the phase step by step keeps the wave continuous while the pitch glides or
        // wobbles.
        double step = hz / kRate;
        double next = phase + step;
        // Noise takes a new value each time the phase passes a whole cycle.
        if (tone.wave == Wave::Noise && std::floor(next) != std::floor(phase)) {
            // A xorshift generator, whose state must never be zero or it would stay there. The
            // fixed seed makes each render repeatable.
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            // Maps 0 to -1, 1000 to 0 and 2000 to 1.
            held_ = float(noise_ % 2001) / 1000.0f - 1.0f;
        }
        phase = next;
        samples_[first + i] +=
            Oscillate(tone, phase, step) * float(Envelope(tone, t)) * tone.volume;
    }
}

float SampleBuffer::Oscillate(const Tone& tone, double phase, double step) {
    double cycle = phase - std::floor(phase);
    switch (tone.wave) {
        case Wave::Square: {
            // Distance past the falling edge, wrapped into one cycle: at cycle 0.1 with duty 0.25
            // it is -0.15, hence 0.85.
            double fall = cycle - tone.duty;
            fall -= std::floor(fall);
            double value = (cycle < tone.duty ? 1.0 : -1.0) + Blep(cycle, step) - Blep(fall, step);
            return float(value);
        }
        case Wave::Triangle:
            return float(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Wave::Sine:
            return float(std::sin(2 * std::numbers::pi * cycle));
        case Wave::Noise:
            return held_;
    }
    return 0;
}

// Short ramps at both ends keep the tone from clicking.
double SampleBuffer::Envelope(const Tone& tone, double t) {
    // The smallest term wins: the attack climbs from 0, the release reaches 0 at the tone's end.
    double ramp = std::min({1.0, t / kAttack, (tone.duration - t) / kRelease});
    return std::max(0.0, ramp) * std::exp(-tone.decay * t);
}

void SampleBuffer::Mix(const SampleBuffer& other, float gain, double at) {
    auto first = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < other.samples_.size() && first + i < samples_.size(); ++i) {
        samples_[first + i] += other.samples_[i] * gain;
    }
}

void SampleBuffer::Echo(double delay, float feedback) {
    auto lag = static_cast<std::size_t>(delay * kRate);
    // Running forwards in place lets echoes echo: feedback 0.5 gives 0.5, 0.25, 0.125. A lag of
    // zero would make each sample feed itself, so it does nothing.
    for (std::size_t i = lag; lag > 0 && i < samples_.size(); ++i) {
        samples_[i] += samples_[i - lag] * feedback;
    }
}

float SampleBuffer::Peak() const {
    float loudest = 0;
    for (float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    return loudest;
}

void SampleBuffer::Normalise(float peak) {
    float loudest = Peak();
    // Silence stays as it is, since there is no peak to divide by.
    if (loudest > 0) {
        for (float& s : samples_) {
            s *= peak / loudest;
        }
    }
}

}  // namespace synth
