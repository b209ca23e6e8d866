/*
 * Plays generated tones through AudioSource on a silent device and checks state, position and
 * volume as frames go by. Each test gets an engine with that device from the fixture and makes its
 * sources with NewSource, apart from the cases that need no clip or no source. The device's voice
 * count shows whether a sound has really been let go, also where no source is left to ask.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    AudioSource& NewSource(double seconds, const std::string& name = "speaker") {
        auto& source = Create(name).AddComponent<AudioSource>();
        source.setClip(audio_test::ToneClip(folder, seconds));
        return source;
    }

    audio_test::TempFolder folder;
    // The engine of the base fixture already exists when this runs. It takes ownership of the
    // device; the reference is for looking at it.
    engine::SilentAudioDevice& device =
        engine.AddSystem(std::make_unique<engine::SilentAudioDevice>(""));
};

// The state expected once `action` has been carried out and a few frames have passed.
struct Step {
    const char* action;
    bool playing;
    bool paused;
};

class AudioSourceStateTest : public AudioSourceTest,
                             public testing::WithParamInterface<std::vector<Step>> {};

// Named after its actions, e.g. PlayPauseUnpauseStop.
std::string ActionsOf(const testing::TestParamInfo<std::vector<Step>>& info) {
    std::string name;
    for (const Step& step : info.param) {
        // toupper needs an unsigned char value, as a negative char would be undefined. "play"
        // gives "P" and then "lay". GoogleTest wants unique names, so two sequences with the same
        // actions would clash.
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(step.action[0])));
        name += step.action + 1;
    }
    return name;
}

TEST_P(AudioSourceStateTest, FollowsPlayPauseResumeStop) {
    AudioSource& source = NewSource(10);
    for (const Step& step : GetParam()) {
        // A string, so that == compares the text and not the pointers. Whatever is not one of the
        // first three words counts as stop.
        const std::string action = step.action;
        if (action == "play") {
            source.Play();
        } else if (action == "pause") {
            source.Pause();
        } else if (action == "unpause") {
            source.UnPause();
        } else {
            source.Stop();
        }
        // The state has to hold over several frames, not just right after the call.
        Frames(5);
        EXPECT_EQ(source.isPlaying(), step.playing) << "after " << action;
        EXPECT_EQ(source.isPaused(), step.paused) << "after " << action;
    }
}

// Playing and paused are never both expected. Pausing before any play leaves the source stopped,
// playing while paused goes on, a second pause changes nothing, and unpausing after a stop does
// not start the sound again.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AudioSourceStateTest,
    testing::Values(std::vector<Step>{{"play", true, false},
                                      {"pause", false, true},
                                      {"unpause", true, false},
                                      {"stop", false, false}},
                    std::vector<Step>{{"pause", false, false}, {"unpause", false, false}},
                    std::vector<Step>{
                        {"play", true, false}, {"pause", false, true}, {"play", true, false}},
                    std::vector<Step>{{"play", true, false},
                                      {"pause", false, true},
                                      {"pause", false, true},
                                      {"stop", false, false},
                                      {"unpause", false, false}},
                    std::vector<Step>{{"play", true, false}, {"unpause", true, false}}),
    ActionsOf);

// The game time stands still, so the sequence counts frames of real time.
TEST_F(AudioSourceTest, PositionRunsInRealTimeAndHoldsWhilePaused) {
    AudioSource& source = NewSource(10);
    engine::Time::setTimeScale(0);
    source.Play();
    // 25 frames play, the next 50 are paused and add nothing, and 10 more bring the position to 35
    // frames.
    Frames(25);
    EXPECT_NEAR(source.time(), 25 * kDelta, kTimeTolerance);
    source.Pause();
    Frames(50);
    EXPECT_NEAR(source.time(), 25 * kDelta, kTimeTolerance);
    source.UnPause();
    Frames(10);
    EXPECT_NEAR(source.time(), 35 * kDelta, kTimeTolerance);
    source.Stop();
    // Stop rewinds at once, without a frame in between.
    EXPECT_EQ(source.time(), 0);
    engine::Time::setTimeScale(1);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource& source = NewSource(10);
    source.Play();
    RunFor(1);
    source.Play();
    // A whole second had been played, so a position this small means that the second Play went
    // back to the start.
    EXPECT_LT(source.time(), 0.05f);
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopEndsAfterItsLength) {
    AudioSource& source = NewSource(0.3);
    EXPECT_NEAR(source.clipLength(), 0.3f, kTimeTolerance);
    source.Play();
    RunFor(0.2);
    EXPECT_TRUE(source.isPlaying());
    // Now 0.4 seconds in, past the end at 0.3. The position stays at the clip's length, unlike
    // after Stop, which sets it to 0, and the device has no voice left.
    RunFor(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, kTimeTolerance);
    EXPECT_EQ(device.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnAndItsPositionWraps) {
    AudioSource& source = NewSource(0.3);
    source.setLoop(true);
    source.Play();
    RunFor(1);
    EXPECT_TRUE(source.isPlaying());
    // One second is three rounds of 0.3 and 0.1 of the fourth.
    EXPECT_NEAR(source.time(), 0.1f, kTimeTolerance);
}

TEST_F(AudioSourceTest, PausedClipDoesNotRunOut) {
    AudioSource& source = NewSource(0.3);
    source.Play();
    source.Pause();
    // More than three times the clip's length, so a pause that let the position run on would have
    // ended the sound.
    RunFor(1);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedToZeroToOne) {
    AudioSource& source = NewSource(1);
    const std::vector<std::pair<float, float>> cases{
        {-1, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {2.5f, 1}};
    for (auto [asked, kept] : cases) {
        source.setVolume(asked);
        // Exact comparison is fine: 0, 0.25 and 1 have exact float values.
        EXPECT_EQ(source.volume(), kept) << "asked " << asked;
    }
}

TEST_F(AudioSourceTest, NewClipStopsTheSoundButTheSameClipDoesNot) {
    AudioSource& source = NewSource(10);
    source.Play();
    // Setting the clip it already has must not count as a change.
    source.setClip(source.clip());
    EXPECT_TRUE(source.isPlaying());
    source.setClip(audio_test::ToneClip(folder, 5));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutClipPlayDoesNothing) {
    // Made by hand, because NewSource would give it a clip.
    auto& source = Create("mute").AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clipLength(), 0);
    EXPECT_EQ(device.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
    AudioSource& disabled = NewSource(10);
    AudioSource& destroyed = NewSource(10);
    disabled.Play();
    destroyed.Play();
    disabled.SetEnabled(false);
    // Disabling works at once, while the destroyed source is given a frame. After that frame its
    // reference may not be used, so the device is asked instead.
    EXPECT_FALSE(disabled.isPlaying());
    engine.Destroy(destroyed.sceneObject());
    Frames(1);
    EXPECT_EQ(device.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, OnlyOneMusicPlaysAtATime) {
    AudioSource& first = NewSource(10, "first");
    AudioSource& second = NewSource(10, "second");
    AudioSource& cue = NewSource(10, "cue");
    first.setMusic(true);
    second.setMusic(true);
    first.Play();
    // The cue is not marked as music and starts between the two: the second music ends the first
    // and has to leave the cue alone.
    cue.Play();
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(cue.isPlaying());
}

TEST_F(AudioSourceTest, ClipPlayedAtAPointPlaysToItsEnd) {
    AudioSource::PlayClipAtPoint(audio_test::ToneClip(folder, 0.3), {1, 2, 0}, 7);
    RunFor(0.2);
    EXPECT_EQ(device.voiceCount(), 1u);
    RunFor(0.2);
    EXPECT_EQ(device.voiceCount(), 0u);
}

}  // namespace
