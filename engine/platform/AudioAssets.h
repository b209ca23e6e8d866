#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// The sounds our synthesiser (tools/audio) writes at build time into the data folder's audio/, each
// a .wav file: cues "player_shot", "alien_shot", "explosion", "hit", "powerup", "bonus_alien",
// "meteor", "skill_event", "game_over", "menu_focus" and "menu_press", and the music "music_1" to
// "music_4".
class AudioAssets {
public:
    static std::string Directory();
    static std::string Path(const std::string& name);
    // A clip of the named sound, its length read from the file.
    static std::shared_ptr<AudioClip> Clip(const std::string& name);
};

}  // namespace engine
