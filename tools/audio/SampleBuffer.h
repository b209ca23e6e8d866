#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/SoundFormat.h"

namespace synth {

enum class Wave { Square, Triangle, Sine, Noise };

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
    // Depth in semitones of a slow wobble of the pitch that sets in once the note has sounded a
    // moment: what makes a held chip note sing.
    double vibrato = 0;
};

// Mono samples at a fixed rate, onto which tones are mixed.
class SampleBuffer {
public:
    static constexpr int kRate = engine::SoundFormat::kRate;

    explicit SampleBuffer(double seconds);

    double seconds() const { return double(samples_.size()) / kRate; }
    void Add(const Tone& tone);
    // Adds `other` scaled by `gain`, starting `at` seconds in; what runs past the end is cut.
    void Mix(const SampleBuffer& other, float gain, double at = 0);
    // Feeds the sound back into itself `delay` seconds later at `feedback`: a room's echo.
    void Echo(double delay, float feedback);
    // Scales so that the loudest sample reaches `peak`.
    void Normalise(float peak);
    float Peak() const;
    const std::vector<float>& samples() const { return samples_; }

private:
    float Oscillate(const Tone& tone, double phase, double step);
    static double Envelope(const Tone& tone, double t);

    std::vector<float> samples_;
    std::uint32_t noise_ = 0x2545f491;
    float held_ = 0;
};

}  // namespace synth
