#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/sdl/SdlAudioChunks.h"
#include "engine/platform/sdl/SdlAudioMusic.h"

namespace engine {

// SDL_mixer: cues on mixer channels, music on its stream. Whether a voice still plays is asked
// of the mixer each time (Mix_Playing): the mixer's "channel finished" callback comes on the
// audio thread, where no game state may be touched.
class SdlAudioDevice : public AudioDevice {
public:
    // SDL's own choice (SDL_AUDIODRIVER and the hint are honoured). Without a sound card there is
    // no fall-back to SDL's "dummy" driver: it would mix every sound on a thread of its own to
    // play it nowhere, where the silent device keeps the same time for nothing.
    static inline const std::vector<std::string> kDrivers{""};

    // Opens with the first driver that works; otherwise nothing, and `error` says why.
    static std::unique_ptr<SdlAudioDevice> Open(const std::vector<std::string>& drivers,
                                                std::string& error);
    // The device a windowed game plays on: SDL's on the first of kDrivers that works, otherwise
    // a silent one that says once in the log why nothing will be heard.
    static std::unique_ptr<AudioDevice> OpenOrSilence();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    AudioVoice Play(const AudioClip& clip, const AudioPlayback& playback) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void Stop(AudioVoice voice) override;
    bool silent() const override { return driver_ == "dummy"; }
    const std::string& driver() const { return driver_; }

private:
    static constexpr int kChannels = 32;

    explicit SdlAudioDevice(std::string driver);
    AudioVoice PlayCue(const AudioClip& clip, const AudioPlayback& playback);
    AudioVoice PlayMusic(const AudioClip& clip, const AudioPlayback& playback);
    bool IsMusic(AudioVoice voice) const;
    bool OwnsChannel(AudioVoice voice) const;

    std::string driver_;
    SdlAudioChunks chunks_;
    SdlAudioMusic music_;
    std::vector<std::uint64_t> channelSerials_;
    std::uint64_t musicSerial_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
