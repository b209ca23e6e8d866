#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"

namespace core_test {

// A sound device that plays nothing and writes down what it is asked: the clips, at what
// volume, whether looped, and how many voices were stopped. Its voices play on for ever, or
// are over at once.
class ListeningAudioDevice : public engine::AudioDevice {
public:
    explicit ListeningAudioDevice(bool voicesPlayOn = false) : voicesPlayOn_(voicesPlayOn) {}

    engine::AudioVoice Play(const engine::AudioClip& clip,
                            const engine::AudioPlayback& playback) override {
        played.push_back(clip.name());
        volumes.push_back(playback.volume);
        loops.push_back(playback.loop);
        return {0, ++serial_};
    }
    bool IsPlaying(engine::AudioVoice) const override { return voicesPlayOn_; }
    void SetVolume(engine::AudioVoice, float) override {}
    void Pause(engine::AudioVoice) override {}
    void Resume(engine::AudioVoice) override {}
    void Stop(engine::AudioVoice) override { ++stops; }
    bool silent() const override { return false; }

    std::vector<std::string> played;
    std::vector<float> volumes;
    std::vector<bool> loops;
    int stops = 0;

private:
    bool voicesPlayOn_;
    std::uint64_t serial_ = 0;
};

}  // namespace core_test
