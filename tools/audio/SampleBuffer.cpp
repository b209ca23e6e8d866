#include "tools/audio/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kAttack = 0.003;
constexpr double kRelease = 0.01;

}  // namespace

SampleBuffer::SampleBuffer(double seconds)
    : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

void SampleBuffer::Add(const Tone& tone) {
    auto first = static_cast<std::size_t>(tone.start * kRate);
    auto count = static_cast<std::size_t>(tone.duration * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = double(i) / kRate;
        double hz = tone.fromHz + (tone.toHz - tone.fromHz) * (t / tone.duration);
        double next = phase + hz / kRate;
        // Noise takes a new value each time the phase passes a whole cycle.
        if (tone.wave == Wave::Noise && std::floor(next) != std::floor(phase)) {
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            held_ = float(noise_ % 2001) / 1000.0f - 1.0f;
        }
        phase = next;
        samples_[first + i] += Oscillate(tone, phase) * float(Envelope(tone, t)) * tone.volume;
    }
}

float SampleBuffer::Oscillate(const Tone& tone, double phase) {
    double cycle = phase - std::floor(phase);
    switch (tone.wave) {
        case Wave::Square:
            return cycle < tone.duty ? 1.0f : -1.0f;
        case Wave::Triangle:
            return float(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Wave::Noise:
            return held_;
    }
    return 0;
}

// Short ramps at both ends keep the tone from clicking.
double SampleBuffer::Envelope(const Tone& tone, double t) {
    double ramp = std::min({1.0, t / kAttack, (tone.duration - t) / kRelease});
    return std::max(0.0, ramp) * std::exp(-tone.decay * t);
}

void SampleBuffer::Normalise(float peak) {
    float loudest = 0;
    for (float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest > 0) {
        for (float& s : samples_) {
            s *= peak / loudest;
        }
    }
}

}  // namespace synth
