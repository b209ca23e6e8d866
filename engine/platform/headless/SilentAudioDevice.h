#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/AudioClock.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

// Plays nothing but keeps time like a real device: a voice plays for its clip's length in real
// time (forever when looping), so that what the game times on sounds behaves the same.
class SilentAudioDevice : public AudioDevice {
public:
    // A non-empty reason is logged once: "no audio device (reason); the game runs silently".
    explicit SilentAudioDevice(const std::string& reason);
    // The device of a run with no window, which says so once.
    static std::unique_ptr<SilentAudioDevice> ForHeadlessRun();

    AudioVoice Play(const AudioClip& clip, const AudioPlayback& playback) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice, float) override {}
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void Stop(AudioVoice voice) override;
    bool silent() const override { return true; }

    // Forgets voices that have ended.
    void BeginFrame() override;
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        AudioClock clock;
        double length = 0;
        bool loop = false;

        bool ended() const { return !loop && clock.elapsed() >= length; }
    };

    Voice* Find(AudioVoice voice);

    std::unordered_map<std::uint64_t, Voice> voices_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t musicSerial_ = 0;
};

}  // namespace engine
