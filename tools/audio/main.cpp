// Writes the game's sounds as WAV files into the folder given on the command line.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AudioWavWriter.h"
#include "tools/audio/Chiptune.h"
#include "tools/audio/SoundEffects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    using synth::Chiptune;
    using synth::SoundEffects;
    const std::vector<std::pair<std::string, std::function<synth::SampleBuffer()>>> sounds{
        {"explosion", SoundEffects::Explosion},
        {"player_shot", SoundEffects::PlayerShot},
        {"alien_shot", SoundEffects::AlienShot},
        {"hit", SoundEffects::Hit},
        {"powerup", SoundEffects::PowerUp},
        {"music_1", [] { return Chiptune::MarchOfTheLine().Render(); }},
        {"music_2", [] { return Chiptune::LastStand().Render(); }},
        {"music_3", [] { return Chiptune::DeepSpace().Render(); }},
    };
    for (const auto& [name, make] : sounds) {
        std::string path = (folder / (name + ".wav")).string();
        if (!engine::AudioWavWriter::Write(path, make().samples(), synth::SampleBuffer::kRate)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
