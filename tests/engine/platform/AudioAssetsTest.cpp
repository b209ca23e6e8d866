#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AudioAssets.h"
#include "engine/platform/AudioClip.h"
#include "support/CaseName.h"

namespace {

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
    ASSERT_TRUE(clip->readable()) << clip->path();
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
}

// The cues are short; the music runs one to two minutes a piece.
INSTANTIATE_TEST_SUITE_P(
    Sounds, AudioAssetsTest,
    testing::Values(SoundCase{"player_shot", 0.05f, 0.3f}, SoundCase{"alien_shot", 0.05f, 0.5f},
                    SoundCase{"explosion", 0.3f, 1.5f}, SoundCase{"hit", 0.05f, 0.6f},
                    SoundCase{"powerup", 0.2f, 1.5f}, SoundCase{"bonus_alien", 0.5f, 2},
                    SoundCase{"meteor", 0.3f, 1.5f}, SoundCase{"skill_event", 0.1f, 0.5f},
                    SoundCase{"game_over", 0.5f, 3}, SoundCase{"menu_focus", 0.02f, 0.2f},
                    SoundCase{"menu_press", 0.05f, 0.3f}, SoundCase{"music_1", 60, 120},
                    SoundCase{"music_2", 60, 120}, SoundCase{"music_3", 60, 120},
                    SoundCase{"music_4", 60, 120}),
    testing_support::CaseName());

}  // namespace
