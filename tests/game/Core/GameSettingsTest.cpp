/*
 * Covers where the music and sound switches get their answers and how the current reader is found.
 * `PreferencesGameSettings` looks into the preference store, which tests fill directly through
 * `RecordingPreferences::values`, while `TestGameSettings` returns what it was constructed with.
 * The last two tests cover the lifetime of the `SettingsReader` instance and the time scale at the
 * start of play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "MenuDoubles.h"
#include "game/Core/GameController.h"
#include "game/Core/PreferencesGameSettings.h"
#include "game/Core/SettingsReader.h"
#include "game/Core/TestGameSettings.h"
#include "support/EngineFixture.h"

namespace {

class GameSettingsTest : public testing_support::EngineFixture {
protected:
    menu_test::RecordingPreferences& preferences =
        engine.AddSystem(std::make_unique<menu_test::RecordingPreferences>());
};

TEST_F(GameSettingsTest, OnlyAStoredOneSwitchesMusicOrSoundOff) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    Core::PreferencesGameSettings settings("Settings");
    // The stored number means "off" when it is 1. A missing key and the values 0, 2 and -1 all
    // leave the switch on, so a fresh store plays music and sound.
    for (const Case& c :
         {Case{std::nullopt, true}, Case{0, true}, Case{1, false}, Case{2, true}, Case{-1, true}}) {
        preferences.values.clear();
        if (c.stored) {
            preferences.values["Music"] = *c.stored;
            preferences.values["Sound"] = *c.stored;
        }
        // 99 stands for the missing key in a failure message.
        EXPECT_EQ(settings.MusicOn(), c.on) << c.stored.value_or(99);
        EXPECT_EQ(settings.SoundOn(), c.on) << c.stored.value_or(99);
    }
}

TEST_F(GameSettingsTest, TheStoreIsAskedAgainOnEveryQuestion) {
    Core::PreferencesGameSettings settings("Settings");
    EXPECT_TRUE(settings.MusicOn());
    // Written after `settings` has already answered once, so a cached answer would fail the next
    // check.
    preferences.values["Music"] = 1;
    EXPECT_FALSE(settings.MusicOn());
    EXPECT_TRUE(settings.SoundOn()) << "each switch has its own key";
}

TEST_F(GameSettingsTest, TestSettingsGiveTheirFixedAnswers) {
    preferences.values["Music"] = 1;
    Core::TestGameSettings quiet("Quiet", false, false);
    Core::TestGameSettings loud("Loud", true, true);
    Core::TestGameSettings musicOnly("MusicOnly", true, false);
    EXPECT_FALSE(quiet.MusicOn());
    EXPECT_FALSE(quiet.SoundOn());
    EXPECT_TRUE(loud.MusicOn()) << "whatever the store says";
    EXPECT_TRUE(musicOnly.MusicOn());
    EXPECT_FALSE(musicOnly.SoundOn());
}

TEST_F(GameSettingsTest, TheReaderCreatedLastIsTheOneGivenAndGoesWithItsObject) {
    auto first = std::make_shared<Core::TestGameSettings>("First");
    auto second = std::make_shared<Core::TestGameSettings>("Second");
    Create("A").AddComponent<Core::SettingsReader>(first);
    engine::SceneObject& b = Create("B");
    auto& last = b.AddComponent<Core::SettingsReader>(second);
    ASSERT_TRUE(Core::SettingsReader::GetInstance().exists());
    EXPECT_EQ(Core::SettingsReader::GetInstance().tryGet(), &last);
    EXPECT_EQ(Core::SettingsReader::GetInstance()->GameSettings(), second);
    // The reader on "A" is still alive, yet it does not become the instance again.
    engine.Destroy(b);
    Frames(1);
    EXPECT_FALSE(Core::SettingsReader::GetInstance().exists())
        << "it keeps pointing at the reader that went";
}

TEST_F(GameSettingsTest, ThePlaySceneStartsRunningEvenWhenLeftWhilePaused) {
    // The time scale is shared state that outlasts a scene, so a pause would carry over unless the
    // controller resets it.
    engine::Time::setTimeScale(0);
    Create("Flow").AddComponent<Core::GameController>();
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
