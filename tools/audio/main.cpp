// Writes the game's sounds as WAV files into the folder given on the command line.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AudioWavWriter.h"
#include "tools/audio/Songs.h"
#include "tools/audio/SoundEffects.h"

// Returns 2 for wrong usage and 1 when a file cannot be written. It stops at the first failed
// write, leaving the files already written in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parents too and accepts a folder that already exists. Other failures throw,
    // as no error code is passed.
    std::filesystem::create_directories(folder);
    using synth::Songs;
    using synth::SoundEffects;
    // File names paired with functions rather than finished buffers, so each sound is made only
    // when its turn comes and freed before the next. The songs need lambdas because Render is
    // called on a Song that has to be built first.
    const std::vector<std::pair<std::string, std::function<synth::SampleBuffer()>>> sounds{
        {"player_shot", SoundEffects::PlayerShot},
        {"alien_shot", SoundEffects::AlienShot},
        {"explosion", SoundEffects::Explosion},
        {"hit", SoundEffects::Hit},
        {"powerup", SoundEffects::PowerUp},
        {"bonus_alien", SoundEffects::BonusAlien},
        {"meteor", SoundEffects::Meteor},
        {"skill_event", SoundEffects::SkillEvent},
        {"game_over", SoundEffects::GameOver},
        {"menu_focus", SoundEffects::MenuFocus},
        {"menu_press", SoundEffects::MenuPress},
        {"music_1", [] { return Songs::HoldTheLine().Render(); }},
        {"music_2", [] { return Songs::StaticFront().Render(); }},
        {"music_3", [] { return Songs::RedHorizon().Render(); }},
        {"music_4", [] { return Songs::LastLight().Render(); }},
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
