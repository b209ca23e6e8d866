#pragma once

#include <cstdint>
#include <vector>

namespace synth {

enum class Wave { Square, Triangle, Noise };

// One note or effect. Noise holds each random value for 1/frequency seconds, as the old sound
// chips did, so a falling frequency makes a rumble.
struct Tone {
    double start = 0;
    double duration = 0.1;
    double fromHz = 440;
    double toHz = 440;
    float volume = 0.5f;
    Wave wave = Wave::Square;
    double duty = 0.5;
    // Exponential fall of the loudness, per second.
    double decay = 0;
};

// Mono samples at a fixed rate, onto which tones are mixed.
class SampleBuffer {
public:
    static constexpr int kRate = 22050;

    explicit SampleBuffer(double seconds);

    void Add(const Tone& tone);
    // Scales so that the loudest sample reaches `peak`.
    void Normalise(float peak);
    const std::vector<float>& samples() const { return samples_; }

private:
    float Oscillate(const Tone& tone, double phase);
    static double Envelope(const Tone& tone, double t);

    std::vector<float> samples_;
    std::uint32_t noise_ = 0x2545f491;
    float held_ = 0;
};

}  // namespace synth
