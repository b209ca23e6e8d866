/*
 * Covers how the difficulty level is saved, read back, named and stepped through. The fixture
 * gives the engine a `LocalPreferences` system over in-memory data, which `SaveDifficulty` and
 * `SavedDifficulty` reach without being handed it. The name tests need no engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/local/LocalPreferences.h"
#include "game/Core/Difficulty.h"
#include "game/Core/PreferenceKeys.h"

namespace {

using Core::Difficulty;

class DifficultyTest : public testing::Test {
protected:
    DifficultyTest() {
        preferences = &engine.AddSystem(std::make_unique<engine::LocalPreferences>(data));
    }

    // Declared before the engine because the constructor body hands it to the system; keeping it
    // here also lets a test open a second store on the same data.
    std::shared_ptr<engine::SavedData> data = engine::SavedData::Open(engine::SavedData::kInMemory);
    engine::Engine engine;
    engine::LocalPreferences* preferences = nullptr;
};

TEST_F(DifficultyTest, AFreshStorePlaysNormal) {
    EXPECT_EQ(Core::SavedDifficulty(), Difficulty::Normal);
    EXPECT_EQ(Core::kDefaultDifficulty, Difficulty::Normal);
}

TEST_F(DifficultyTest, AChosenLevelIsSavedAndReadBack) {
    for (Difficulty level : Core::kDifficulties) {
        Core::SaveDifficulty(level);
        EXPECT_EQ(Core::SavedDifficulty(), level);
    }
    // Saved, not only set: a store opened again on the same data reads it.
    Core::SaveDifficulty(Difficulty::Hard);
    engine::LocalPreferences reopened(data);
    // Hard is stored as 1, so renumbering the levels would change what existing saves mean.
    EXPECT_EQ(reopened.GetInt(Core::PreferenceKeys::Difficulty), 1);
}

TEST_F(DifficultyTest, AValueTheGameNeverWritesPlaysNormal) {
    for (int stored : {2, -2, 7, -100}) {
        preferences->SetInt(Core::PreferenceKeys::Difficulty, stored);
        EXPECT_EQ(Core::SavedDifficulty(), Difficulty::Normal) << stored;
    }
}

TEST(DifficultyNames, ReadBackEveryLevelAndRefuseOthers) {
    for (Difficulty level : Core::kDifficulties) {
        EXPECT_EQ(Core::ParseDifficulty(Core::DifficultyName(level)), level);
    }
    EXPECT_EQ(Core::DifficultyLabel(Difficulty::Hard), "HARD");
    // The name that does parse for Hard is thus spelled differently, since the loop above requires
    // each level's own name to read back.
    EXPECT_FALSE(Core::ParseDifficulty("Hard"));
    EXPECT_FALSE(Core::ParseDifficulty(""));
}

TEST(DifficultyNames, TheMenuSwitchStepsRoundThroughEveryLevel) {
    EXPECT_EQ(Core::NextDifficulty(Difficulty::Easy), Difficulty::Normal);
    EXPECT_EQ(Core::NextDifficulty(Difficulty::Normal), Difficulty::Hard);
    EXPECT_EQ(Core::NextDifficulty(Difficulty::Hard), Difficulty::Easy);
}

}  // namespace
