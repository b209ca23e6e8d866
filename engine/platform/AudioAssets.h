#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// The sounds our synthesiser (tools/audio) writes at build time into the data folder's audio/: cues
// "explosion", "player_shot", "alien_shot", "hit", "powerup" and music loops "music_1" to
// "music_3", each a .wav file.
class AudioAssets {
public:
    static std::string Directory();
    static std::string Path(const std::string& name);
    // A clip of the named sound, its length read from the file.
    static std::shared_ptr<AudioClip> Clip(const std::string& name);
};

}  // namespace engine
