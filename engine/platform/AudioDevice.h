#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/AudioVoice.h"

namespace engine {

class AudioClip;

// Where sounds go. The app adds one to the engine as a system; components reach it through
// Current(). Only one music voice plays at a time: a new one ends the previous.
class AudioDevice : public EngineSystem {
public:
    virtual AudioVoice Play(const AudioClip& clip, const AudioPlayback& playback) = 0;
    // True from Play until the sound ends or is stopped, paused or not.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    // Volume from 0 to 1.
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void Pause(AudioVoice voice) = 0;
    virtual void Resume(AudioVoice voice) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    // Nothing is heard (no device, or a headless run).
    virtual bool silent() const = 0;

    // The current engine's device; a quiet silent one when there is no engine or it has none.
    static AudioDevice& Current();
};

}  // namespace engine
