/*
 * Checks how the music player chains random clips, fades them in and out, and answers pause,
 * resume and game over. The fixture adds a silent audio device, writes short tone files as clips
 * and builds a settings reader before the player. Cases then step frames and read the volume, the
 * clip and the play position off the audio source. Two clocks matter: the chain of clips counts
 * game time, while the fades of the handlers run in real time. Handlers are called directly, so a
 * case has to set the time scale itself, which Pause and Resume do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioTestFiles.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "game/Core/MusicController.h"
#include "game/Core/SettingsReader.h"
#include "game/Core/TestGameSettings.h"
#include "support/EngineFixture.h"

namespace {

// The player's default maxVolume, which the fade-in case confirms; the expected volumes are
// fractions of it.
constexpr float kMax = 0.1f;
// A sample rate far below hearing keeps the long clips' files small; only their length counts.
constexpr int kRate = 50;

class MusicControllerTest : public testing_support::EngineFixture {
protected:
    // The device is added in the constructor, so it is in place before a case makes its first
    // audio source.
    MusicControllerTest() { engine.AddSystem(std::make_unique<engine::SilentAudioDevice>("")); }
    // A case may end while paused, and the time scale is global, so it is put back for the next
    // test.
    ~MusicControllerTest() override { engine::Time::setTimeScale(1); }

    // The clip is backed by a real file in the fixture's temporary folder, so its length comes
    // from the tone written there. Two clips of one name in the same case share one path.
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
        return std::make_shared<engine::AudioClip>(
            name, audio_test::WriteTone(folder, name + ".wav", seconds, kRate));
    }

    // The scene's settings reader and its music player, built as a scene is: authored first.
    Core::MusicController& Music(bool musicOn,
                                 std::vector<std::shared_ptr<engine::AudioClip>> clips) {
        auto& readerObject = Create("Settings");
        // Both objects are switched off while they are put together, so that their components come
        // alive with settings, clips and source already set. The reader goes first because the
        // player depends on it to learn whether music is on.
        readerObject.SetActive(false);
        readerObject.AddComponent<Core::SettingsReader>(
            std::make_shared<Core::TestGameSettings>("Settings", musicOn, true));
        readerObject.SetActive(true);
        auto& player = Create("Music");
        player.SetActive(false);
        source = &player.AddComponent<engine::AudioSource>();
        source->setMusic(true);
        auto& music = player.AddComponent<Core::MusicController>();
        music.clips = std::move(clips);
        player.SetActive(true);
        return music;
    }
    // Runs on until `seconds` of game time have passed since `start`.
    void RunTo(double start, double seconds) {
        // Measures from `start` and not from the last stop, so rounding to whole frames does not
        // add up over several calls. After RunTo(start, 115 - kDelta), a call for 117.5 runs the
        // remaining 2.5 s and one frame.
        RunFor(start + seconds - engine::Time::timeAsDouble());
    }
    // Frames of real time while the game time stands still.
    void RealSeconds(double seconds) { Frames(static_cast<int>(seconds / kDelta + 0.5)); }
    Event::GameEventArgsPtr Record() {
        return std::make_shared<Event::GameEventArgs>(nullptr, engine::Time::time());
    }
    void Pause(Core::MusicController& music) {
        // The game clock stops before the handler runs, so whatever the handler starts has to
        // advance in real time.
        engine::Time::setTimeScale(0);
        music.OnGamePaused(Record());
    }
    void Resume(Core::MusicController& music) {
        engine::Time::setTimeScale(1);
        music.OnGameUnpaused(Record());
    }

    audio_test::TempFolder folder;
    engine::AudioSource* source = nullptr;
};

TEST_F(MusicControllerTest, WithTheMusicOffItNeverTouchesItsSourceNorDoTheHandlers) {
    auto& music = Music(false, {Clip("theme", 20)});
    RunFor(1);
    music.OnGamePaused(Record());
    RunFor(1);
    music.OnGameUnpaused(Record());
    music.OnGameOver(Record());
    RunFor(10);
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1);
}

TEST_F(MusicControllerTest, StartsARandomClipFadingInOverFiveSeconds) {
    auto& music = Music(true, {Clip("theme", 60)});
    EXPECT_EQ(music.maxVolume, kMax);
    Frames(1);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "theme");
    EXPECT_TRUE(source->isPlaying());
    // One frame of the five-second fade is at most 0.02 / 5 of the full volume, 0.4 percent, so
    // the 1 percent margin allows for a first step already taken.
    EXPECT_NEAR(source->volume(), 0, kMax * 0.01f);
    RunFor(2.5);
    EXPECT_NEAR(source->volume(), kMax / 2, 1e-4f);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(source->volume(), kMax);
}

// A 120-second clip: its fade-out begins 115 s in, and the next clip starts at volume 0 when it
// ends and is at full volume five seconds of real time later.
TEST_F(MusicControllerTest, EachClipFadesOutNearItsEndAndTheNextFadesIn) {
    Music(true, {Clip("long", 120)});
    Frames(1);
    const double start = engine::Time::timeAsDouble();
    RunTo(start, 115 - kDelta);
    EXPECT_FLOAT_EQ(source->volume(), kMax);
    RunTo(start, 117.5);
    EXPECT_NEAR(source->volume(), kMax / 2, 1e-4f);
    RunTo(start, 120 - kDelta);
    EXPECT_NEAR(source->time(), 120 - kDelta, 1e-3f) << "the first clip plays to its end";
    Frames(1);
    // There is just one clip to draw, so its name cannot show the change; the play position
    // falling back to 0 does.
    EXPECT_NEAR(source->time(), 0, 1e-3f) << "the next clip has begun";
    EXPECT_EQ(source->volume(), 0);
    EXPECT_TRUE(source->isPlaying());
    RunTo(start, 125);
    EXPECT_FLOAT_EQ(source->volume(), kMax);
}

TEST_F(MusicControllerTest, TheChainDrawsFromEveryClipWithTheSharedRandomSource) {
    // The names of the clips in the order they start, over two minutes.
    auto draws = [this](std::uint64_t seed) {
        // Seeded before the player is built, so that the draw of the very first clip belongs to
        // the sequence too.
        engine::Random::SetGlobalSeed(seed);
        auto& music = Music(true, {Clip("a", 6), Clip("b", 6), Clip("c", 6)});
        std::vector<std::string> names;
        float lastTime = -1;
        RunFor(120, [&] {
            // A new clip shows as a play position lower than in the frame before. Comparing names
            // would miss the same clip drawn twice in a row. The empty list covers the first clip,
            // which has nothing before it to fall back from.
            if (source->time() < lastTime || names.empty()) {
                names.push_back(source->clip()->name());
            }
            lastTime = source->time();
        });
        // The first player must be gone before the second run, or it would go on drawing from the
        // shared random source. The extra frame lets the destruction take effect.
        engine.Destroy(music.sceneObject());
        Frames(1);
        return names;
    };
    std::vector<std::string> first = draws(7);
    EXPECT_EQ(first.size(), 20u) << "a clip of 6 s every 6 s";
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
              (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(draws(7), first) << "the same seed draws the same chain";
}

TEST_F(MusicControllerTest, PausingSoftensInRealTimeThenPausesAndTheChainWaitsForTheGame) {
    auto& music = Music(true, {Clip("long", 120)});
    RunFor(10);
    Pause(music);
    // The softening takes one second of real time, so half of it leaves half the volume, and the
    // source is paused only when the volume reaches 0.
    RealSeconds(0.5);
    EXPECT_NEAR(source->volume(), kMax / 2, 1e-3f);
    EXPECT_FALSE(source->isPaused());
    RealSeconds(0.5);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_TRUE(source->isPaused());

    const float heardAt = source->time();
    RealSeconds(300);
    EXPECT_EQ(source->time(), heardAt);
    Resume(music);
    EXPECT_FALSE(source->isPaused());
    EXPECT_EQ(source->volume(), 0);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(source->volume(), kMax);
    // Brings the game time to 10 + 2.5 + 97.5 = 110 s of the 120-second clip, short of the
    // fade-out at 115 s. Had the 300 s of the pause counted, the chain would have moved on long
    // before.
    RunFor(110 - 10 - 2.5);
    EXPECT_FLOAT_EQ(source->volume(), kMax) << "the countdown stood still while paused";
}

TEST_F(MusicControllerTest, AQuickResumeCancelsTheDelayedPause) {
    auto& music = Music(true, {Clip("long", 120)});
    RunFor(10);
    Pause(music);
    RealSeconds(0.5);
    Resume(music);
    bool everPaused = false;
    // The pause was due one second after the request, so it would fall 0.5 s into this stretch.
    // Looking at every frame catches even a short one.
    RunFor(2.5, [&] { everPaused = everPaused || source->isPaused(); });
    EXPECT_FALSE(everPaused);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), kMax) << "2.5 s after the resume";
}

TEST_F(MusicControllerTest, GameOverFadesOutStopsTheSourceAndEndsTheChain) {
    auto& music = Music(true, {Clip("a", 20), Clip("b", 20)});
    RunFor(8);
    music.OnGameOver(Record());
    // The fade at game over takes 2.5 s of real time, so this is its middle; the source stops at
    // its end.
    RealSeconds(1.25);
    EXPECT_NEAR(source->volume(), kMax / 2, 1e-3f);
    EXPECT_TRUE(source->isPlaying());
    RealSeconds(1.25);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_FALSE(source->isPlaying());
    const auto clip = source->clip();
    // Three times the length of a clip, so a chain still alive would have started another one.
    RunFor(60);
    EXPECT_FALSE(source->isPlaying()) << "no next clip";
    EXPECT_EQ(source->clip(), clip);
    EXPECT_EQ(source->volume(), 0);
}

TEST_F(MusicControllerTest, AClipShorterThanTheFadeStartsFadingOutAtOnce) {
    Music(true, {Clip("jingle", 2)});
    Frames(2);
    EXPECT_LT(source->volume(), kMax / 5) << "both fades write; the fade-out ends last";
    // With the two frames above this makes 5.04 s. The next clip starts at 5 s, the length of the
    // fade and not the 2 s of the clip, so its position must still be under 0.05.
    RunFor(5);
    EXPECT_NEAR(source->time(), 0, 0.05f) << "the next starts five seconds in";
}

TEST_F(MusicControllerTest, HandlersHeardBeforeTheStartFindNoMusicToActOn) {
    auto& music = Music(true, {Clip("theme", 20)});
    // No frame has run yet, so the player has not started. Even the game over call, which ends a
    // running chain, must not keep the first clip from starting.
    music.OnGamePaused(Record());
    music.OnGameUnpaused(Record());
    music.OnGameOver(Record());
    Frames(1);
    EXPECT_TRUE(source->isPlaying()) << "the player starts as its scene does";
}

TEST_F(MusicControllerTest, WithoutAnySettingsReaderNoMusicPlays) {
    // A single exception for the whole second: the start fails once and is not tried again each
    // frame.
    ExpectEscapedExceptions(1);
    auto& player = Create("Music");
    player.SetActive(false);
    source = &player.AddComponent<engine::AudioSource>();
    player.AddComponent<Core::MusicController>().clips = {Clip("theme", 20)};
    player.SetActive(true);
    RunFor(1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
