/*
 * Checks stored integers: the defaults, what survives a reopening, and which store
 * Preferences::Current returns. The file tests share one database path within a temporary folder,
 * and their inner blocks end the first store's life before the second opens, so later reads come
 * from the file. SetInt is seen at once by the same store but lasts only after Save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/SavedData.h"

namespace {

using engine::LocalPreferences;
using engine::SavedData;

class PreferencesTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalPreferences> Open() {
        return std::make_unique<LocalPreferences>(SavedData::Open(folder.File("saved.db")));
    }

    platform_test::TempFolder folder;
};

TEST_F(PreferencesTest, AKeyNeverWrittenReadsZeroOrTheDefaultAskedFor) {
    auto preferences = Open();
    EXPECT_EQ(preferences->GetInt("GooglePlay"), 0);
    EXPECT_EQ(preferences->GetInt("Music", 7), 7);
    EXPECT_FALSE(preferences->HasKey("Music"));
}

TEST_F(PreferencesTest, SavedValuesLastAndUnsavedOnesDoNot) {
    {
        auto preferences = Open();
        preferences->SetInt("Music", 1);
        preferences->SetInt("Sound", -12);
        preferences->Save();
        // Set after the last Save: this store reads it back, but closing the store must not write
        // it.
        preferences->SetInt("GooglePlay", 1);
        EXPECT_EQ(preferences->GetInt("GooglePlay"), 1);
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Music"), 1);
    EXPECT_EQ(reopened->GetInt("Sound"), -12);
    EXPECT_FALSE(reopened->HasKey("GooglePlay"));
}

TEST_F(PreferencesTest, ASecondSaveOverwritesTheFirst) {
    {
        auto preferences = Open();
        preferences->SetInt("Music", 1);
        preferences->Save();
        preferences->SetInt("Music", 0);
        preferences->Save();
    }
    // The default of 5 tells a stored 0 from a missing key.
    EXPECT_EQ(Open()->GetInt("Music", 5), 0);
}

TEST_F(PreferencesTest, HostileKeysAreKeptAsText) {
    // Pasted into SQL text, the quote would end the string and the rest would drop the table.
    // Reading Music back afterwards shows that the table is still there.
    const std::string hostile = "'; DROP TABLE preferences; --\"";
    {
        auto preferences = Open();
        preferences->SetInt(hostile, 3);
        preferences->SetInt("Music", 1);
        preferences->Save();
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt(hostile), 3);
    EXPECT_EQ(reopened->GetInt("Music"), 1);
}

TEST(PreferencesCurrentTest, TheEnginesStoreOrAnInMemoryOne) {
    engine::Preferences& fallback = engine::Preferences::Current();
    fallback.SetInt("Music", 1);
    EXPECT_EQ(engine::Preferences::Current().GetInt("Music"), 1);
    engine::Engine engine;
    // An engine without a preferences system leaves the fallback in use.
    EXPECT_EQ(&engine::Preferences::Current(), &fallback);
    auto& added =
        engine.AddSystem(std::make_unique<LocalPreferences>(SavedData::Open(SavedData::kInMemory)));
    EXPECT_EQ(&engine::Preferences::Current(), &added);
    // The new store starts empty: the fallback's 1 is not carried over.
    EXPECT_EQ(added.GetInt("Music"), 0);
}

}  // namespace
