/*
 * Tests the sound and vibration cues that scene objects give when they start or are enabled. A
 * listening audio device and a recording vibration system stand in for the hardware and are added
 * to the engine, so each test builds objects, runs frames and reads what was requested. Sound cues
 * also depend on a settings reader in the scene, which a test creates first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ListeningAudioDevice.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Vibration.h"
#include "game/Core/AudioEffect.h"
#include "game/Core/SettingsReader.h"
#include "game/Core/TestGameSettings.h"
#include "game/Core/VibrationEffect.h"
#include "support/EngineFixture.h"

namespace {

using core_test::ListeningAudioDevice;

class RecordingVibration : public engine::Vibration {
public:
    void Vibrate(std::int64_t milliseconds, int amplitude) override {
        requests.emplace_back(milliseconds, amplitude);
    }
    std::vector<std::pair<std::int64_t, int>> requests;
};

class CuesTest : public testing_support::EngineFixture {
protected:
    void Reader(bool soundOn) {
        auto& o = Create("Settings");
        // The reader is added while its object is inactive, so it comes alive only at the last
        // step, with its settings already given.
        o.SetActive(false);
        o.AddComponent<Core::SettingsReader>(
            std::make_shared<Core::TestGameSettings>("Settings", true, soundOn));
        o.SetActive(true);
    }
    engine::SceneObject& Cue() {
        auto& o = Create("Shot");
        o.AddComponent<AudioEffect>().Clip = pew;
        return o;
    }

    ListeningAudioDevice& device = engine.AddSystem(std::make_unique<ListeningAudioDevice>(true));
    std::shared_ptr<engine::AudioClip> pew =
        std::make_shared<engine::AudioClip>("pew", "unread-pew.wav");
};

TEST_F(CuesTest, ASoundCuePlaysOnceAtFullVolumeWhenItsObjectStartsAndPlaysOnWhenItGoes) {
    Reader(true);
    auto& shot = Cue();
    EXPECT_TRUE(device.played.empty()) << "not before the start";
    Frames(1);
    // The object goes after its cue has started. The stop count of zero shows that the sound is
    // not cut off with it, and the five further frames that it is not played again.
    engine.Destroy(shot);
    Frames(5);
    EXPECT_EQ(device.played, std::vector<std::string>{"pew"});
    EXPECT_EQ(device.volumes, std::vector<float>{1});
    EXPECT_EQ(device.stops, 0);
}

TEST_F(CuesTest, TheSoundSwitchOffSilencesTheCue) {
    Reader(false);
    Cue();
    Frames(3);
    EXPECT_TRUE(device.played.empty());
}

// Scene 1 has a cue but no reader, and scene 0 has a reader with sound on. Loading 1, 0, 1 covers
// the case where no reader ever existed and the case where one existed but left with its scene; a
// leftover reader would make the last load audible.
TEST_F(CuesTest, WithoutASettingsReaderOfALiveSceneTheCueIsSilent) {
    engine.RegisterScene(0, "menu", [](engine::Scene& scene) {
        auto& o = scene.CreateObject("Settings");
        o.AddComponent<Core::SettingsReader>(
            std::make_shared<Core::TestGameSettings>("Settings", true, true));
    });
    engine.RegisterScene(1, "quiet", [this](engine::Scene& scene) {
        scene.CreateObject("Shot").AddComponent<AudioEffect>().Clip = pew;
    });
    engine.LoadSceneNow(1);
    Frames(2);
    engine.LoadSceneNow(0);
    Frames(2);
    engine.LoadSceneNow(1);
    Frames(2);
    EXPECT_TRUE(device.played.empty());
}

TEST_F(CuesTest, AVibrationCueVibratesOnEveryEnableAndSwitchesItselfOff) {
    auto& vibration = engine.AddSystem(std::make_unique<RecordingVibration>());
    auto& o = Create("Ship");
    // The object stays inactive until the duration is set, because activation enables the cue and
    // it vibrates at once.
    o.SetActive(false);
    auto& cue = o.AddComponent<VibrationEffect>();
    cue.vibrationTimeMilis = 80;
    o.SetActive(true);
    EXPECT_FALSE(cue.enabled());
    Frames(1);
    // Each call counts as a fresh enable because the cue has already switched itself off. With the
    // activation that makes three requests of 80 milliseconds, and the frame in between adds none.
    cue.SetEnabled(true);
    cue.SetEnabled(true);
    EXPECT_FALSE(cue.enabled());
    using Request = std::pair<std::int64_t, int>;
    EXPECT_EQ(vibration.requests,
              (std::vector<Request>{{80, engine::Vibration::kDefaultAmplitude},
                                    {80, engine::Vibration::kDefaultAmplitude},
                                    {80, engine::Vibration::kDefaultAmplitude}}));
}

// An effect whose duration was never set asks for zero milliseconds.
TEST(VibrationEffectDefaults, LastsNoTimeUntilAuthored) {
    EXPECT_EQ(VibrationEffect{}.vibrationTimeMilis, 0);
}

}  // namespace
