#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/SoundFormat.h"
#include "engine/platform/headless/SilentAudioDevice.h"

namespace engine {

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void AddError(std::string& error, const std::string& driver, const std::string& what) {
    error +=
        (error.empty() ? "" : "; ") + (driver.empty() ? "default driver" : driver) + ": " + what;
}

// About 23 ms of sound per mix, as short as the mixer keeps up with on a busy machine.
constexpr int kMixSamples = 512;

// Opens SDL's audio and the mixer with one driver ("" leaves the choice to SDL). Our sounds
// are WAV files, which SDL_mixer reads without a decoder library, so Mix_Init is not needed.
// The mixer keeps to the sounds' own format (no changes allowed): SDL converts its output to
// what the sound card wants, and no cue is decoded larger than its file.
bool TryDriver(const std::string& driver, std::string& error) {
    if (!driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!opened) {
        AddError(error, driver, SDL_GetError());
    } else if (Mix_OpenAudioDevice(SoundFormat::kRate, MIX_DEFAULT_FORMAT, SoundFormat::kChannels,
                                   kMixSamples, nullptr, 0) != 0) {
        AddError(error, driver, Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
    }
    if (!driver.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    return opened;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const std::vector<std::string>& drivers,
                                                     std::string& error) {
    for (const std::string& driver : drivers) {
        if (!TryDriver(driver, error)) {
            continue;
        }
        std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(SDL_GetCurrentAudioDriver()));
        if (device->silent()) {
            Log::Info("Audio: no audio device (" +
                      (error.empty() ? "SDL chose its dummy driver" : error) +
                      "); the game runs silently on SDL's dummy driver");
        }
        return device;
    }
    return nullptr;
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilence() {
    std::string error;
    if (auto device = Open(kDrivers, error)) {
        return device;
    }
    return std::make_unique<SilentAudioDevice>(error);
}

SdlAudioDevice::SdlAudioDevice(std::string driver)
    : driver_(std::move(driver)), channelSerials_(kChannels, 0) {
    Mix_AllocateChannels(kChannels);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    music_.Close();
    chunks_.Clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioVoice SdlAudioDevice::Play(const AudioClip& clip, const AudioPlayback& playback) {
    // The clip has already said that it cannot be read.
    if (!clip.readable()) {
        return {};
    }
    return playback.music ? PlayMusic(clip, playback) : PlayCue(clip, playback);
}

AudioVoice SdlAudioDevice::PlayCue(const AudioClip& clip, const AudioPlayback& playback) {
    Mix_Chunk* chunk = chunks_.Get(clip.path());
    // Choosing the channel first lets its volume be set before the first sample is heard.
    int channel = chunk == nullptr ? -1 : Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) {
        return {};
    }
    Mix_Volume(channel, MixerVolume(playback.volume));
    if (Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0) < 0) {
        return {};
    }
    channelSerials_[channel] = nextSerial_;
    return {channel, nextSerial_++};
}

AudioVoice SdlAudioDevice::PlayMusic(const AudioClip& clip, const AudioPlayback& playback) {
    musicSerial_ = 0;
    if (!music_.Play(clip.path(), playback.loop, playback.volume)) {
        return {};
    }
    musicSerial_ = nextSerial_++;
    return {AudioVoice::kMusicChannel, musicSerial_};
}

bool SdlAudioDevice::IsMusic(AudioVoice voice) const {
    return voice && voice.channel == AudioVoice::kMusicChannel && voice.serial == musicSerial_;
}

bool SdlAudioDevice::OwnsChannel(AudioVoice voice) const {
    return voice && voice.channel >= 0 && voice.channel < kChannels &&
           channelSerials_[voice.channel] == voice.serial;
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
    if (IsMusic(voice)) {
        return music_.playing();
    }
    return OwnsChannel(voice) && Mix_Playing(voice.channel) != 0;
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (IsMusic(voice)) {
        music_.SetVolume(volume);
    } else if (OwnsChannel(voice)) {
        Mix_Volume(voice.channel, MixerVolume(volume));
    }
}

void SdlAudioDevice::Pause(AudioVoice voice) {
    if (IsMusic(voice)) {
        music_.Pause();
    } else if (OwnsChannel(voice)) {
        // SDL_mixer marks a paused channel with the tick of the pause: one paused within the
        // first millisecond after SDL started would not stay paused.
        while (SDL_GetTicks() == 0) {
            SDL_Delay(1);
        }
        Mix_Pause(voice.channel);
    }
}

void SdlAudioDevice::Resume(AudioVoice voice) {
    if (IsMusic(voice)) {
        music_.Resume();
    } else if (OwnsChannel(voice)) {
        Mix_Resume(voice.channel);
    }
}

void SdlAudioDevice::Stop(AudioVoice voice) {
    if (IsMusic(voice)) {
        music_.Close();
        musicSerial_ = 0;
    } else if (OwnsChannel(voice)) {
        Mix_HaltChannel(voice.channel);
        channelSerials_[voice.channel] = 0;
    }
}

}  // namespace engine
