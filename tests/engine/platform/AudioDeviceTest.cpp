/*
 * Checks that playing sound is harmless when there is no real audio output: with the silent device
 * of a headless run, with an engine that has no device, and with no engine at all. The log is
 * captured to count how often the lack of a device is mentioned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AudioTestFiles.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

using audio_test::NoDeviceLines;
using audio_test::PlayAround;
using engine::AudioDevice;
using engine::AudioSource;
using testing_support::LogCapture;

TEST(AudioDeviceTest, HeadlessRunIsSilentAndSaysSoOnce) {
    audio_test::TempFolder folder;
    LogCapture log;
    testing_support::EscapedExceptionCheck escapes;
    // Created after the log capture and the exception check, so both are in place while it starts,
    // and destroyed before them.
    engine::Engine engine;
    auto& device = engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
    PlayAround(folder);
    EXPECT_TRUE(device.silent());
    EXPECT_EQ(&AudioDevice::Current(), &device);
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
    // Taken before the engine exists, to show that an engine without a device leaves the current
    // one unchanged.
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
    // Three calls that must pass quietly: no clip, a real clip, and a clip whose file was never
    // written.
    AudioSource::PlayClipAtPoint(nullptr, {});
    AudioSource::PlayClipAtPoint(audio_test::ToneClip(folder, 0.1), {3, 4, 0}, -2);
    AudioSource::PlayClipAtPoint(std::make_shared<engine::AudioClip>("gone", folder.File("x.wav")),
                                 {});
    EXPECT_TRUE(AudioDevice::Current().silent());
}

}  // namespace
