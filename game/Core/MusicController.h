#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"
#include "game/Event/GameEventArgs.h"

namespace Core {

// The background music: an endless chain of clips drawn at random, each fading in, playing and
// fading out near its end. It softens into silence and pauses with the game, comes back when the
// game resumes, and fades out and stops at game over. The chain's countdown runs on game time,
// so it stands still while paused; the fades run on real time. With the music switched off it
// never touches its audio source.
class MusicController : public engine::Component {
public:
    // Heard by explosions. Nothing in the game sets it: explosions sound through their own
    // cue, which follows the player's sound switch.
    static inline bool isSoundOn = false;
    // The length of the fades between clips, in seconds.
    static constexpr float kFadeTime = 5;

    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float maxVolume = 0.1f;

    // Heard before the player has started (in the first frame of its scene), they find no
    // music to act on and do nothing.
    void OnGamePaused(const Event::GameEventArgsPtr& args);
    void OnGameUnpaused(const Event::GameEventArgsPtr& args);
    void OnGameOver(const Event::GameEventArgsPtr& args);

    // Moves the source's volume from `basevolume` to `targetVolume` over `time` seconds of real
    // time, writing it every frame; never cancelled.
    engine::Sequence FadeMusic(float basevolume, float targetVolume, float time,
                               engine::Ref<engine::AudioSource> audioSource);
    // Calls `method` after `time` seconds of real time.
    engine::Sequence SuperInvoke(std::function<void()> method, float time);
    // One turn of the chain: the current clip fades out at its end and a new one fades in.
    engine::Sequence ChangeSong();

protected:
    void OnStart() override;

private:
    // Asks the settings reader created last; fails when none was ever made.
    static bool MusicOn();
    void PlayRandomClip();

    engine::Ref<engine::AudioSource> audioSource;
    engine::SequenceHandle changeSongSequence;
    engine::SequenceHandle pauseMusicSequence;
};

}  // namespace Core
