/*
 * Looks up each generated sound by name and checks that its file is where the assets directory
 * says, can be read, and has a length within the limits given for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AudioAssets.h"
#include "engine/platform/AudioClip.h"
#include "support/CaseName.h"

namespace {

// `name` serves as the clip's name and as its file name without ".wav". Both limits are inclusive.
struct SoundCase {
    const char* name;
    float shortest;
    float longest;
};

class AudioAssetsTest : public testing::TestWithParam<SoundCase> {};

// The synthesiser runs at build time; these are the lengths the game's timing expects.
TEST_P(AudioAssetsTest, GeneratedSoundHasAFittingLength) {
    const SoundCase& c = GetParam();
    auto clip = engine::AudioAssets::Clip(c.name);
    EXPECT_EQ(clip->path(), engine::AudioAssets::Directory() + "/" + c.name + ".wav");
    // Stops here for a missing file, with its path in the message, rather than go on to judge its
    // length.
    ASSERT_TRUE(clip->readable()) << clip->path();
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, AudioAssetsTest,
    testing::Values(SoundCase{"explosion", 0.3f, 1.5f}, SoundCase{"player_shot", 0.05f, 0.3f},
                    SoundCase{"alien_shot", 0.05f, 0.5f}, SoundCase{"hit", 0.05f, 0.5f},
                    SoundCase{"powerup", 0.2f, 1.5f}, SoundCase{"music_1", 8, 20},
                    SoundCase{"music_2", 8, 20}, SoundCase{"music_3", 8, 20}),
    testing_support::CaseName());

}  // namespace
