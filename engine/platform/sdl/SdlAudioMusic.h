#pragma once

#include <set>
#include <string>

struct _Mix_Music;

namespace engine {

// SDL_mixer's single music stream, read from its file as it plays rather than decoded whole.
class SdlAudioMusic {
public:
    SdlAudioMusic() = default;
    SdlAudioMusic(const SdlAudioMusic&) = delete;
    SdlAudioMusic& operator=(const SdlAudioMusic&) = delete;
    ~SdlAudioMusic() { Close(); }

    // Replaces whatever music was playing. False when the file cannot be opened or played,
    // which the log hears once per file.
    bool Play(const std::string& path, bool loop, float volume);
    // Playing or paused, and not yet at its end.
    bool playing() const;
    void SetVolume(float volume);
    void Pause();
    void Resume();
    void Close();

private:
    bool Fail(const std::string& what, const std::string& path);

    _Mix_Music* music_ = nullptr;
    std::set<std::string> reported_;
    bool paused_ = false;
};

}  // namespace engine
