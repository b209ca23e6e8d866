#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "../AudioTestFiles.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioPlayback;
using engine::SdlAudioDevice;

constexpr double kClipSeconds = 0.1;

class SdlAudioDeviceTest : public testing_support::EngineFixture {
protected:
    static std::unique_ptr<SdlAudioDevice> OpenDummy() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto device = SdlAudioDevice::Open(SdlAudioDevice::kDrivers, error);
        EXPECT_TRUE(device) << error;
        return device;
    }

    // Steps frames of real time until `done` holds, giving up far beyond the clip's length.
    bool WaitFor(const std::function<bool()>& done) {
        const Uint64 giveUp = SDL_GetTicks64() + Uint64(kClipSeconds * 100 * 1000);
        while (!done() && SDL_GetTicks64() < giveUp) {
            SDL_Delay(10);
            engine.Frame(0.01f);
        }
        return done();
    }

    audio_test::TempFolder folder;
    std::shared_ptr<engine::AudioClip> clip = audio_test::ToneClip(folder, kClipSeconds);
    SdlAudioDevice& device = engine.AddSystem(OpenDummy());
};

TEST_F(SdlAudioDeviceTest, OpensOnTheDummyDriver) {
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_TRUE(device.silent());
}

TEST_F(SdlAudioDeviceTest, CuePlaysThenEnds) {
    auto voice = device.Play(*clip, {});
    ASSERT_TRUE(voice);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_TRUE(WaitFor([&] { return !device.IsPlaying(voice); }));
}

TEST_F(SdlAudioDeviceTest, PausedVoicesKeepPlayingUntilResumedAndStopped) {
    for (bool music : {false, true}) {
        auto voice = device.Play(*clip, {.music = music});
        ASSERT_TRUE(voice) << "music " << music;
        device.Pause(voice);
        SDL_Delay(Uint32(kClipSeconds * 3 * 1000));
        EXPECT_TRUE(device.IsPlaying(voice)) << "music " << music;
        device.Resume(voice);
        device.Stop(voice);
        EXPECT_FALSE(device.IsPlaying(voice)) << "music " << music;
    }
}

TEST_F(SdlAudioDeviceTest, MusicStreamsThenEnds) {
    auto voice = device.Play(*clip, {.volume = 0.5f, .music = true});
    ASSERT_TRUE(voice);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_TRUE(WaitFor([&] { return !device.IsPlaying(voice); }));
}

TEST_F(SdlAudioDeviceTest, LaterMusicEndsEarlierMusic) {
    auto first = device.Play(*clip, {.loop = true, .music = true});
    auto second = device.Play(*clip, {.loop = true, .music = true});
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(second));
}

TEST_F(SdlAudioDeviceTest, StoppedChannelTakenByAnotherCueIsNotTheOldVoice) {
    auto old = device.Play(*clip, {.loop = true});
    device.Stop(old);
    auto taker = device.Play(*clip, {.loop = true});
    EXPECT_EQ(taker.channel, old.channel);
    EXPECT_FALSE(device.IsPlaying(old));
    EXPECT_TRUE(device.IsPlaying(taker));
}

TEST_F(SdlAudioDeviceTest, SourcePlaysThenEnds) {
    auto& source = Create("speaker").AddComponent<engine::AudioSource>();
    source.setClip(clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(WaitFor([&] { return !source.isPlaying(); }));
}

TEST_F(SdlAudioDeviceTest, UnreadableFilePlaysNothingAndIsReportedOnce) {
    engine::AudioClip missing("missing", folder.File("missing.wav"));
    EXPECT_FALSE(device.Play(missing, {}));
    EXPECT_FALSE(device.Play(missing, {}));
    EXPECT_FALSE(device.Play(missing, {.music = true}));
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1);
}

TEST(SdlAudioDeviceOpenTest, NoUsableDriverOpensNothingAndSaysWhy) {
    std::string error;
    EXPECT_FALSE(SdlAudioDevice::Open({"no-such-driver", "nor-this-one"}, error));
    EXPECT_NE(error.find("no-such-driver"), std::string::npos);
    EXPECT_NE(error.find("nor-this-one"), std::string::npos);
}

// SDL cannot open the driver it is told to use, so the game falls back to SDL's dummy driver.
TEST(SdlAudioDeviceOpenTest, UnusableDriverFallsBackToSilenceAndSaysSoOnce) {
    audio_test::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    {
        testing_support::EscapedExceptionCheck escapes;
        engine::Engine engine;
        auto& device = engine.AddSystem(SdlAudioDevice::OpenOrSilence());
        audio_test::PlayAround(folder);
        EXPECT_TRUE(device.silent());
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(audio_test::NoDeviceLines(log), 1);
}

}  // namespace
