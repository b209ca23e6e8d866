#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/platform/AudioClock.h"
#include "engine/platform/AudioVoice.h"

namespace engine {

class AudioClip;

// Plays one clip at a time on the current audio device. Short clips play as decoded cues on
// mixer channels; a source flagged as music streams its clip from the file instead (one music
// stream at a time). The play position is our own count of real time, so it runs on while the
// game is paused and stands still only while the source is paused. Disabling the component or
// destroying its object stops the sound.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what was playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1; a playing sound changes at once.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Applies from the next Play.
    void setLoop(bool loop) { loop_ = loop; }
    bool music() const { return music_; }
    // Applies from the next Play.
    void setMusic(bool music) { music_ = music; }

    // Starts the clip from its beginning, also when it was playing or paused. No clip: nothing.
    void Play();
    void Stop();
    // Only a playing source pauses; only a paused one resumes, from where it was.
    void Pause();
    void UnPause();

    // False while paused, after Stop, and once a clip that does not loop has ended.
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip: 0 when stopped, held while paused, at most the clip's length
    // (wrapping around when looping).
    float time() const;
    float clipLength() const;

    // Plays the clip once at full `volume` (clamped to 0..1), independent of any object: it
    // plays to its end whatever happens to the one that asked. The game is 2D and its field
    // narrow, so the position does not pan or attenuate: every cue is heard centred.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position,
                                float volume = 1);

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool music_ = false;
    bool loopingNow_ = false;
    State state_ = State::Stopped;
    AudioVoice voice_;
    AudioClock clock_;
};

}  // namespace engine
