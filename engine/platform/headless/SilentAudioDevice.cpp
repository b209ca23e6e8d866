/*
 * Stands in for an audio device by keeping one clock per voice, filed under the serial that Play()
 * gives out. Later calls find the voice by that serial alone, so a voice that was stopped,
 * replaced or dropped is not found and the call has no effect. BeginFrame() drops the ended ones,
 * which keeps the map from growing.
 */
#include "engine/platform/headless/SilentAudioDevice.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/AudioClip.h"

namespace engine {

SilentAudioDevice::SilentAudioDevice(const std::string& reason) {
    if (!reason.empty()) {
        Log::Info("Audio: no audio device (" + reason + "); the game runs silently");
    }
}

std::unique_ptr<SilentAudioDevice> SilentAudioDevice::ForHeadlessRun() {
    return std::make_unique<SilentAudioDevice>("headless run");
}

AudioVoice SilentAudioDevice::Play(const AudioClip& clip, const AudioPlayback& playback) {
    AudioVoice voice{AudioVoice::kMusicChannel, nextSerial_++};
    // New music replaces the old, so at most one music voice is kept. Serials start at 1, so the
    // first erase, of serial 0, finds nothing.
    if (playback.music) {
        voices_.erase(musicSerial_);
        musicSerial_ = voice.serial;
    } else {
        voice.channel = 0;
    }
    Voice& played = voices_[voice.serial];
    played.length = clip.length();
    played.loop = playback.loop;
    played.clock.Start();
    return voice;
}

bool SilentAudioDevice::IsPlaying(AudioVoice voice) const {
    auto found = voices_.find(voice.serial);
    return found != voices_.end() && !found->second.ended();
}

void SilentAudioDevice::Pause(AudioVoice voice) {
    if (Voice* v = Find(voice)) {
        v->clock.Pause();
    }
}

void SilentAudioDevice::Resume(AudioVoice voice) {
    if (Voice* v = Find(voice)) {
        v->clock.Resume();
    }
}

void SilentAudioDevice::Stop(AudioVoice voice) {
    voices_.erase(voice.serial);
}

void SilentAudioDevice::BeginFrame() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase() returns.
        it = it->second.ended() ? voices_.erase(it) : std::next(it);
    }
}

SilentAudioDevice::Voice* SilentAudioDevice::Find(AudioVoice voice) {
    auto found = voices_.find(voice.serial);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
