/*
 * Plays the background music by running several sequences against one audio source. The start
 * looks the source up, plays a clip, fades it in and launches ChangeSong, which waits for the
 * clip's end, swaps the clip and launches its own successor. Pausing and game over fade the volume
 * down and use SuperInvoke to pause or stop the source once the fade's time has passed. The stored
 * handles let resuming cancel a pending pause and game over cancel the next song change.
 */
#include "game/Core/MusicController.h"

#include "engine/core/Random.h"
#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Core/SettingsReader.h"

namespace Core {

namespace {

constexpr float kPauseFade = 1;
constexpr float kResumeFade = 2.5f;
constexpr float kGameOverFade = 2.5f;

}  // namespace

bool MusicController::MusicOn() {
    const SettingsReader& reader =
        engine::Required(SettingsReader::GetInstance(), "the settings reader");
    return engine::Required(reader.GameSettings(), "the reader's settings").MusicOn();
}

void MusicController::OnStart() {
    if (!MusicOn()) {
        return;
    }
    // The reference stays empty when the music was off at the start, which is why the event
    // handlers test it as well as the switch.
    audioSource = sceneObject().GetComponent<engine::AudioSource>();
    engine::Required(audioSource, "the music's AudioSource");
    PlayRandomClip();
    StartSequence(FadeMusic(0, maxVolume, kFadeTime, audioSource));
    changeSongSequence = StartSequence(ChangeSong());
}

// The clip just played may come again.
void MusicController::PlayRandomClip() {
    if (clips.empty()) {
        throw engine::MissingReference("the music has no clips");
    }
    int i = engine::Random::Range(0, static_cast<int>(clips.size()));
    audioSource->setClip(clips[static_cast<std::size_t>(i)]);
    audioSource->Play();
}

void MusicController::OnGamePaused(const Event::GameEventArgsPtr& /*args*/) {
    if (!MusicOn() || !audioSource) {
        return;
    }
    StartSequence(FadeMusic(audioSource->volume(), 0, kPauseFade, audioSource));
    // The delayed call captures its own reference to the source, so it does not reach through this
    // controller.
    engine::Ref<engine::AudioSource> source = audioSource;
    pauseMusicSequence = StartSequence(SuperInvoke([source] { source->Pause(); }, kPauseFade));
}

// The fade-out the pause started runs on beside the fade-in; whichever ends last leaves its
// volume.
void MusicController::OnGameUnpaused(const Event::GameEventArgsPtr& /*args*/) {
    if (!MusicOn() || !audioSource) {
        return;
    }
    // When the game resumes within the pause's one second, the pending Pause() would otherwise
    // silence the music just brought back.
    StopSequence(pauseMusicSequence);
    audioSource->UnPause();
    StartSequence(FadeMusic(0, maxVolume, kResumeFade, audioSource));
}

void MusicController::OnGameOver(const Event::GameEventArgsPtr& /*args*/) {
    if (!MusicOn() || !audioSource) {
        return;
    }
    // Without this the chain would start a new clip after the source has stopped.
    StopSequence(changeSongSequence);
    StartSequence(FadeMusic(audioSource->volume(), 0, kGameOverFade, audioSource));
    engine::Ref<engine::AudioSource> source = audioSource;
    StartSequence(SuperInvoke([source] { source->Stop(); }, kGameOverFade));
}

engine::Sequence MusicController::FadeMusic(float basevolume, float targetVolume, float time,
                                            engine::Ref<engine::AudioSource> audioSource) {
    double start = engine::Time::realTimeAsDouble();
    for (;;) {
        auto elapsed = static_cast<float>(engine::Time::realTimeAsDouble() - start);
        // A frame within the tolerance of the end counts as the end, and the exact target is
        // written after the loop. A time of 0 leaves here before the division below.
        if (elapsed >= time - static_cast<float>(engine::Time::kDueTolerance)) {
            break;
        }
        // Fading from 0 to 0.1 over 5 seconds, the volume after 2 seconds is 0.04.
        audioSource->setVolume(basevolume +
                               (targetVolume - basevolume) * engine::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
    audioSource->setVolume(targetVolume);
}

engine::Sequence MusicController::SuperInvoke(std::function<void()> method, float time) {
    co_await engine::WaitRealSeconds{time};
    method();
}

// Clips shorter than the fade begin to fade out in the next frame.
engine::Sequence MusicController::ChangeSong() {
    // A 60-second clip waits 55 seconds here and spends its last 5 on the fade-out.
    co_await engine::WaitSeconds{audioSource->clipLength() - kFadeTime};
    StartSequence(FadeMusic(audioSource->volume(), 0, kFadeTime, audioSource));
    co_await engine::WaitSeconds{kFadeTime};
    audioSource->Stop();
    PlayRandomClip();
    StartSequence(FadeMusic(0, maxVolume, kFadeTime, audioSource));
    // Each turn replaces the handle with its successor's, so OnGameOver stops the turn that is
    // currently counting down.
    changeSongSequence = StartSequence(ChangeSong());
    co_await engine::NextFrame{};
}

}  // namespace Core
