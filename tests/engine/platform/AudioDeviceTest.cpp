#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AudioTestFiles.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioBackend;
using engine::AudioDevice;
using engine::AudioSource;
using testing_support::LogCapture;

int NoDeviceLines(const LogCapture& log) {
    int count = 0;
    for (const auto& line : log.lines()) {
        count += line.text.find("no audio device") != std::string::npos;
    }
    return count;
}

// Plays a few sounds every way there is, to see that nothing more is said.
void PlayAround(const audio_test::TempFolder& folder) {
    auto& source = engine::Engine::Get().CreateObject("speaker").AddComponent<AudioSource>();
    source.setClip(audio_test::ToneClip(folder, 0.2));
    source.Play();
    source.setMusic(true);
    source.Play();
    AudioSource::PlayClipAtPoint(source.clip(), {});
    engine::Engine::Get().RunFrames(30, 0.02f);
}

TEST(AudioDeviceTest, HeadlessRunIsSilentAndSaysSoOnce) {
    audio_test::TempFolder folder;
    LogCapture log;
    testing_support::EscapedExceptionCheck escapes;
    engine::Engine engine;
    auto& device = engine.AddSystem(AudioDevice::Create(AudioBackend::Silent));
    PlayAround(folder);
    EXPECT_TRUE(device.silent());
    EXPECT_EQ(&AudioDevice::Current(), &device);
    EXPECT_EQ(NoDeviceLines(log), 1);
}

// SDL cannot open the driver it is told to use, so the game falls back to SDL's dummy driver.
TEST(AudioDeviceTest, UnusableDriverFallsBackToSilenceAndSaysSoOnce) {
    audio_test::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        testing_support::EscapedExceptionCheck escapes;
        engine::Engine engine;
        auto& device = engine.AddSystem(AudioDevice::Create(AudioBackend::Sdl));
        PlayAround(folder);
        EXPECT_TRUE(device.silent());
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(NoDeviceLines(log), 1);
}

TEST(AudioDeviceTest, SilentDeviceWithoutReasonSaysNothing) {
    LogCapture log;
    engine::SilentAudioDevice device("");
    EXPECT_TRUE(log.lines().empty());
}

TEST(AudioDeviceTest, EngineWithoutDeviceStillAnswers) {
    audio_test::TempFolder folder;
    LogCapture log;
    AudioDevice& outside = AudioDevice::Current();
    EXPECT_TRUE(outside.silent());
    testing_support::EscapedExceptionCheck escapes;
    engine::Engine engine;
    EXPECT_EQ(&AudioDevice::Current(), &outside);
    PlayAround(folder);
    EXPECT_EQ(NoDeviceLines(log), 0);
}

TEST(AudioDeviceTest, ClipAtAPointWithoutDeviceOrClipIsHarmless) {
    audio_test::TempFolder folder;
    AudioSource::PlayClipAtPoint(nullptr, {});
    AudioSource::PlayClipAtPoint(audio_test::ToneClip(folder, 0.1), {3, 4, 0}, -2);
    AudioSource::PlayClipAtPoint(std::make_shared<engine::AudioClip>("gone", folder.File("x.wav")),
                                 {});
    EXPECT_TRUE(AudioDevice::Current().silent());
}

}  // namespace
