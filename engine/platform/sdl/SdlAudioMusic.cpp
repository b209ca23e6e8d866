/*
 * Plays one piece of music at a time on SDL_mixer's music stream and owns it from loading to
 * freeing. Play closes the piece before it, and a failed start leaves nothing loaded.
 */
#include "engine/platform/sdl/SdlAudioMusic.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool SdlAudioMusic::Play(const std::string& path, bool loop, float volume) {
    Close();
    music_ = Mix_LoadMUS(path.c_str());
    if (music_ == nullptr) {
        return Fail("open", path);
    }
    SetVolume(volume);
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        Close();
        return Fail("play", path);
    }
    return true;
}

bool SdlAudioMusic::Fail(const std::string& what, const std::string& path) {
    // The insertion succeeds only for a new path, so a file is logged once, whether opening or
    // playing failed.
    if (reported_.insert(path).second) {
        Log::Warning("Audio: cannot " + what + " music " + path + ": " + Mix_GetError());
    }
    return false;
}

bool SdlAudioMusic::playing() const {
    return music_ != nullptr && (paused_ || Mix_PlayingMusic() != 0);
}

void SdlAudioMusic::SetVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudioMusic::Pause() {
    // A piece that has ended is not paused, since paused_ would make it count as playing again.
    if (playing()) {
        Mix_PauseMusic();
        paused_ = true;
    }
}

void SdlAudioMusic::Resume() {
    if (paused_) {
        Mix_ResumeMusic();
        paused_ = false;
    }
}

void SdlAudioMusic::Close() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    paused_ = false;
}

}  // namespace engine
