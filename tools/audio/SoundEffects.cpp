#include "tools/audio/SoundEffects.h"

#include <array>

namespace synth {

SampleBuffer SoundEffects::Explosion() {
    SampleBuffer sound(0.9);
    sound.Add({.duration = 0.9,
               .fromHz = 4000,
               .toHz = 300,
               .volume = 0.9f,
               .wave = Wave::Noise,
               .decay = 4});
    sound.Add({.duration = 0.4, .fromHz = 90, .toHz = 30, .volume = 0.4f, .decay = 6});
    sound.Normalise(0.9f);
    return sound;
}

SampleBuffer SoundEffects::PlayerShot() {
    SampleBuffer sound(0.12);
    sound.Add(
        {.duration = 0.12, .fromHz = 1400, .toHz = 600, .volume = 0.5f, .duty = 0.25, .decay = 10});
    sound.Normalise(0.7f);
    return sound;
}

SampleBuffer SoundEffects::AlienShot() {
    SampleBuffer sound(0.22);
    sound.Add({.duration = 0.22, .fromHz = 420, .toHz = 160, .volume = 0.5f, .decay = 6});
    sound.Add({.duration = 0.22,
               .fromHz = 210,
               .toHz = 80,
               .volume = 0.3f,
               .wave = Wave::Triangle,
               .decay = 6});
    sound.Normalise(0.7f);
    return sound;
}

SampleBuffer SoundEffects::Hit() {
    SampleBuffer sound(0.18);
    sound.Add({.duration = 0.18,
               .fromHz = 6000,
               .toHz = 1500,
               .volume = 0.6f,
               .wave = Wave::Noise,
               .decay = 14});
    sound.Add({.duration = 0.1, .fromHz = 300, .toHz = 100, .volume = 0.4f, .decay = 12});
    sound.Normalise(0.8f);
    return sound;
}

SampleBuffer SoundEffects::PowerUp() {
    constexpr std::array<double, 4> kNotes{1046.5, 1318.5, 1568.0, 2093.0};  // C6 E6 G6 C7
    constexpr double kStep = 0.07;
    SampleBuffer sound(kStep * 3 + 0.5);
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        bool last = i + 1 == kNotes.size();
        sound.Add({.start = kStep * double(i),
                   .duration = last ? 0.5 : kStep,
                   .fromHz = kNotes[i],
                   .toHz = kNotes[i],
                   .volume = 0.4f,
                   .wave = Wave::Triangle,
                   .decay = last ? 6.0 : 2.0});
    }
    sound.Normalise(0.7f);
    return sound;
}

}  // namespace synth
