/*
 * Drives one voice on the current device and keeps a clock beside it. Play passes the clip and
 * settings to the device and then starts the clock; pausing and resuming move device, clock and
 * state_ together, because time() goes by the clock and state_ and does not ask the device.
 */
#include "engine/platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = Clamp01(volume);
    if (state_ != State::Stopped) {
        AudioDevice::Current().SetVolume(voice_, volume_);
    }
}

void AudioSource::Play() {
    Stop();
    if (!clip_) {
        return;
    }
    voice_ = AudioDevice::Current().Play(*clip_, {volume_, loop_, music_});
    // Kept apart from loop_, so that setLoop during playback does not change how time() counts.
    loopingNow_ = loop_;
    clock_.Start();
    state_ = State::Playing;
}

void AudioSource::Stop() {
    if (state_ != State::Stopped) {
        AudioDevice::Current().Stop(voice_);
    }
    state_ = State::Stopped;
    voice_ = {};
}

void AudioSource::Pause() {
    // A sound that ended by itself still has state_ Playing, but the device says no here, so it
    // cannot become Paused.
    if (isPlaying()) {
        AudioDevice::Current().Pause(voice_);
        clock_.Pause();
        state_ = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) {
        AudioDevice::Current().Resume(voice_);
        clock_.Resume();
        state_ = State::Playing;
    }
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && AudioDevice::Current().IsPlaying(voice_);
}

float AudioSource::time() const {
    float length = clipLength();
    if (state_ == State::Stopped || length <= 0) {
        return 0;
    }
    auto elapsed = static_cast<float>(clock_.elapsed());
    // Seven seconds into a 3-second clip this gives 1 when looping and 3 when not.
    return loopingNow_ ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

float AudioSource::clipLength() const {
    return clip_ ? clip_->length() : 0;
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 /*position*/,
                                  float volume) {
    if (clip) {
        AudioDevice::Current().Play(*clip, {Clamp01(volume), false, false});
    }
}

}  // namespace engine
