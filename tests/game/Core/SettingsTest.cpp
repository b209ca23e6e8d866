/*
 * Checks the two sources of the music and sound switches: the settings backed by the preferences
 * store, and the reader through which other code finds the current settings. The store cases write
 * numbers and ask one settings object before and after. The reader case creates two readers, then
 * destroys the newer one and looks at which instance answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/platform/Preferences.h"
#include "game/Core/PreferencesGameSettings.h"
#include "game/Core/SettingsReader.h"
#include "game/Core/TestGameSettings.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

struct StoreCase {
    std::string name;
    // The raw numbers written to the store, with the answers expected from them below.
    int music;
    int sound;
    bool musicOn;
    bool soundOn;
};
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class PreferencesGameSettingsTest : public testing_support::EngineFixture,
                                    public ::testing::WithParamInterface<StoreCase> {
protected:
    ~PreferencesGameSettingsTest() override {
        // The preferences are shared through Current(), so the values are put back to 0, which
        // reads as on, for whatever test comes next.
        engine::Preferences::Current().SetInt("Music", 0);
        engine::Preferences::Current().SetInt("Sound", 0);
    }
};

// Only a 1 switches off; a fresh store's 0 and anything else leave the switch on.
TEST_P(PreferencesGameSettingsTest, ReadsTheStoreAtEveryQuestion) {
    const StoreCase& c = GetParam();
    Core::PreferencesGameSettings settings("Preferences");
    // Asked once before the writes and again after, on the same object, so an answer remembered
    // from the first time would fail.
    EXPECT_TRUE(settings.MusicOn());
    EXPECT_TRUE(settings.SoundOn());
    engine::Preferences::Current().SetInt("Music", c.music);
    engine::Preferences::Current().SetInt("Sound", c.sound);
    EXPECT_EQ(settings.MusicOn(), c.musicOn);
    EXPECT_EQ(settings.SoundOn(), c.soundOn);
}

INSTANTIATE_TEST_SUITE_P(Store, PreferencesGameSettingsTest,
                         ::testing::Values(StoreCase{"BothOff", 1, 1, false, false},
                                           StoreCase{"MusicOffOnly", 1, 0, false, true},
                                           StoreCase{"SoundOffOnly", 0, 1, true, false},
                                           StoreCase{"OtherValuesCountAsOn", 2, -1, true, true}),
                         testing_support::CaseName());

using SettingsReaderTest = testing_support::EngineFixture;

TEST_F(SettingsReaderTest, TheReaderCreatedLastAnswersUntilItIsGone) {
    auto reader = [this](const char* name, bool music) -> Core::SettingsReader& {
        auto& r = Create(name).AddComponent<Core::SettingsReader>();
        // Sound gets the opposite of music, so a reader that mixed up the two switches would be
        // noticed.
        r.gameSettings = std::make_shared<Core::TestGameSettings>(name, music, !music);
        return r;
    };
    Core::SettingsReader& menu = reader("Menu", true);
    EXPECT_EQ(Core::SettingsReader::GetInstance(), &menu);
    Core::SettingsReader& play = reader("Play", false);
    ASSERT_EQ(Core::SettingsReader::GetInstance(), &play);
    EXPECT_FALSE(Core::SettingsReader::GetInstance()->GameSettings().MusicOn());
    EXPECT_TRUE(Core::SettingsReader::GetInstance()->GameSettings().SoundOn());

    engine.Destroy(play.sceneObject());
    Frames(1);
    // There is no falling back: the menu's reader still exists, yet once the newest is gone no
    // instance answers.
    EXPECT_EQ(Core::SettingsReader::GetInstance(), nullptr);
}

}  // namespace
