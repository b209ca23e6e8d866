/*
 * Checks that an explosion plays its clip once, without looping, when `MusicController::isSoundOn`
 * is set, and stays silent otherwise. Each run builds the blast from a template and reads what
 * reached the `ListeningAudioDevice`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListeningAudioDevice.h"
#include "engine/core/Template.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioSource.h"
#include "game/Core/Explosion.h"
#include "game/Core/MusicController.h"
#include "support/EngineFixture.h"

namespace {

using core_test::ListeningAudioDevice;

class ExplosionTest : public testing_support::EngineFixture,
                      public ::testing::WithParamInterface<bool> {
protected:
    // The switch is static and outlives the fixture, so it is put back to off; otherwise the "On"
    // run would leak into later tests, such as the one that expects it to start off.
    ~ExplosionTest() override { Core::MusicController::isSoundOn = false; }

    void Explode() {
        engine.Instantiate(blast, {2, 3, 0}, engine::Quat::Identity());
        Frames(3);
    }

    ListeningAudioDevice& device = engine.AddSystem(std::make_unique<ListeningAudioDevice>());
    std::shared_ptr<engine::AudioClip> boom =
        std::make_shared<engine::AudioClip>("boom", "missing-boom.wav");
    engine::Template blast{"Explosion", [this](engine::SceneObject& root) {
                               root.AddComponent<engine::AudioSource>().setClip(boom);
                               root.AddComponent<Core::Explosion>();
                           }};
};

TEST_P(ExplosionTest, SoundsOnceWhenItStartsOnlyWhileTheSoundIsOn) {
    Core::MusicController::isSoundOn = GetParam();

    Explode();

    if (GetParam()) {
        // A single entry after three frames shows that the clip is not started again on later
        // frames.
        EXPECT_EQ(device.played, std::vector<std::string>{"boom"});
        EXPECT_EQ(device.loops, std::vector<bool>{false});
    } else {
        EXPECT_TRUE(device.played.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, ExplosionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST(MusicControllerSoundSwitch, StartsOff) {
    EXPECT_FALSE(Core::MusicController::isSoundOn);
}

}  // namespace
