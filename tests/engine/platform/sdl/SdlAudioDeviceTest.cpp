/*
 * Runs the SDL audio device on SDL's dummy driver, so no sound hardware is needed, yet playback
 * still takes real time. The fixture opens the device as an engine system and makes a short tone;
 * tests play it as a cue or as music and either look at once or step frames until it ends. Further
 * tests cover the format cues are held in, how often failures are logged, and opening with drivers
 * that do not exist.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../AudioTestFiles.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioWavHeader.h"
#include "engine/platform/SoundFormat.h"
#include "engine/platform/sdl/SdlAudioChunks.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioPlayback;
using engine::SdlAudioDevice;

// Short, so that waiting for the end is quick; the waits below are multiples of it.
constexpr double kClipSeconds = 0.1;

class SdlAudioDeviceTest : public testing_support::EngineFixture {
protected:
    // Static because it runs while the fixture's members are still being initialised. The final 1
    // in setenv replaces any driver set outside, so the tests do not depend on the machine.
    static std::unique_ptr<SdlAudioDevice> OpenDummy() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto device = SdlAudioDevice::Open(SdlAudioDevice::kDrivers, error);
        EXPECT_TRUE(device) << error;
        return device;
    }

    // Steps frames of real time until `done` holds, giving up far beyond the clip's length.
    bool WaitFor(const std::function<bool()>& done) {
        // 0.1 s x 100 x 1000 gives 10000 ms, a limit that only a voice that never ends should
        // reach.
        const Uint64 giveUp = SDL_GetTicks64() + Uint64(kClipSeconds * 100 * 1000);
        while (!done() && SDL_GetTicks64() < giveUp) {
            SDL_Delay(10);
            // The engine is told the same 10 ms that the delay above asks for, keeping its time
            // near the real time in which the driver plays.
            engine.Frame(0.01f);
        }
        return done();
    }

    // Order matters: the clip's file is written into the folder, so the folder must be made first
    // and, being destroyed in reverse, goes last of the three.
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
        // 300 ms is three times the clip's length, so a voice that had not really paused would
        // have ended by the check.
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
    // Both loop, so the first cannot have stopped merely by reaching its end.
    auto first = device.Play(*clip, {.loop = true, .music = true});
    auto second = device.Play(*clip, {.loop = true, .music = true});
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(second));
}

TEST_F(SdlAudioDeviceTest, StoppedChannelTakenByAnotherCueIsNotTheOldVoice) {
    auto old = device.Play(*clip, {.loop = true});
    device.Stop(old);
    auto taker = device.Play(*clip, {.loop = true});
    // Without the same channel being reused the test would prove nothing: the old voice must be
    // told from the new one by more than its channel number.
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

// The game's cues are made in the mixer's own format, so a cue holds its file's samples and no
// more; a cue made otherwise is converted to that format.
TEST_F(SdlAudioDeviceTest, CuesAreHeldInTheMixersFormat) {
    struct Case {
        int rate;
        int channels;
        double bytesPerFileByte;
    };
    // Samples per second in the mixer's format. Divided by the file's 44100 x 2 = 88200, it gives
    // the growth or shrinkage in bytes, provided a sample is equally wide on both sides.
    const double toMixer = double(engine::SoundFormat::kRate * engine::SoundFormat::kChannels);
    for (Case c : {Case{engine::SoundFormat::kRate, engine::SoundFormat::kChannels, 1.0},
                   Case{44100, 2, toMixer / (44100 * 2)}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        const std::string path = audio_test::WriteTone(
            folder, "cue" + std::to_string(c.rate) + ".wav", 0.5, c.rate, c.channels);
        auto header = engine::AudioWavHeader::Read(path);
        ASSERT_TRUE(header);
        engine::SdlAudioChunks chunks;
        Mix_Chunk* chunk = chunks.Get(path);
        ASSERT_NE(chunk, nullptr);
        // alen is the length in bytes after conversion; 64 bytes of slack allow for rounding in
        // the resampling.
        EXPECT_NEAR(chunk->alen, header->dataBytes * c.bytesPerFileByte, 64);
    }
}

TEST_F(SdlAudioDeviceTest, UnreadableFilePlaysNothingAndIsReportedOnce) {
    engine::AudioClip missing("missing", folder.File("missing.wav"));
    EXPECT_FALSE(device.Play(missing, {}));
    EXPECT_FALSE(device.Play(missing, {}));
    EXPECT_FALSE(device.Play(missing, {.music = true}));
    // Three refusals, as a cue twice and as music once, share one warning.
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1);
}

// A header that reads well over data the mixer cannot decode: the clip knows its length, and
// each way of playing it says once, by the file's name, that it plays nothing.
TEST_F(SdlAudioDeviceTest, UndecodableFileIsReportedOncePerWayOfPlayingIt) {
    const std::string path = audio_test::WriteTone(folder, "odd.wav", 0.2);
    {
        // Opened for reading and writing so the existing file is patched, not emptied. The block
        // closes it, so the change is on disk before the clip is made.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(20);
        const char unknownFormat[2] = {0x39, 0x30};
        file.write(unknownFormat, 2);
    }
    engine::AudioClip odd("odd", path);
    // If the header were refused, this would only repeat the missing file's case.
    ASSERT_TRUE(odd.readable());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(device.Play(odd, {}));
        EXPECT_FALSE(device.Play(odd, {.music = true}));
    }
    // Six failed plays give two warnings, one for cues and one for music.
    ASSERT_EQ(log.count(engine::LogKind::Warning), 2);
    for (const auto& line : log.lines()) {
        if (line.kind == engine::LogKind::Warning) {
            EXPECT_NE(line.text.find("odd.wav"), std::string::npos) << line.text;
        }
    }
}

TEST(SdlAudioDeviceOpenTest, NoUsableDriverOpensNothingAndSaysWhy) {
    std::string error;
    EXPECT_FALSE(SdlAudioDevice::Open({"no-such-driver", "nor-this-one"}, error));
    // The error must name both drivers tried, not just the last.
    EXPECT_NE(error.find("no-such-driver"), std::string::npos);
    EXPECT_NE(error.find("nor-this-one"), std::string::npos);
}

// SDL cannot open the driver it is told to use, so the game plays on the silent device.
TEST(SdlAudioDeviceOpenTest, UnusableDriverFallsBackToSilenceAndSaysSoOnce) {
    audio_test::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Declared outside the block so that it outlives the engine and also catches lines logged
    // while the engine is torn down.
    testing_support::LogCapture log;
    {
        testing_support::EscapedExceptionCheck escapes;
        engine::Engine engine;
        auto& device = engine.AddSystem(SdlAudioDevice::OpenOrSilence());
        audio_test::PlayAround(folder);
        EXPECT_TRUE(device.silent());
    }
    // The environment belongs to the whole process, so the bad name is removed before other tests
    // run.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(audio_test::NoDeviceLines(log), 1);
}

}  // namespace
