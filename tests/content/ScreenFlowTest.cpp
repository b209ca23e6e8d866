// The screens as the scenes build them: the menu, the play scene's screen, and the way from one
// to the other and back, with the local preferences, game services and ads.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "content/ServiceCatalog.h"
#include "content/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalFrameTelemetry.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/Core/MainMenuController.h"
#include "game/Core/SettingsReader.h"
#include "game/Event/Records.h"
#include "game/GUI/GUIController.h"
#include "support/EngineFixture.h"

#include "ScreenFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::SceneObject;
using ScreenFlowTest = screen_test::ScreenFixture;

// Checks the menu as a first start shows it: the store is empty, so both switches must stand at
// their defaults.
TEST_F(ScreenFlowTest, TheMenuOpensWithItsSwitchesItsBannerAndASignedInPlayer) {
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(2);
    auto& menu = The<Core::MainMenuController>();
    EXPECT_EQ(menu.musicText->text, "MUSIC ON");
    EXPECT_EQ(menu.soundText->text, "SOUND ON");
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(telemetry->started());
    EXPECT_TRUE(menu.LeaderboardButton->interactable) << "the local player signs in at once";
    EXPECT_FALSE(menu.LoggedOutImage->enabled());
    // Compared by address, so the focus has to be on this very button for Enter to start the game.
    EXPECT_EQ(The<engine::FocusNavigator>().focusedButton(), &ButtonNamed("StartButton"));
}

TEST_F(ScreenFlowTest, TheMenusSwitchesReachTheRestOfTheGameThroughTheSettingsReader) {
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(1);
    ButtonNamed("MusicButton").Press();
    // The stored number means the opposite of what one might expect: 1 is saved when the music is
    // switched off.
    EXPECT_EQ(preferences->GetInt("Music"), 1);
    EXPECT_EQ(The<Core::MainMenuController>().musicText->text, "MUSIC OFF");
    ButtonNamed("StartButton").Press();
    Frames(2);
    // Stops here if the scene did not change, since the reader is to be asked in the play scene.
    ASSERT_EQ(engine.scene().index(), content::kPlayScene);
    const auto& reader = Core::SettingsReader::GetInstance();
    ASSERT_TRUE(reader.exists());
    EXPECT_FALSE(reader->GameSettings()->MusicOn());
    // Sound was never touched, so it must still be on; a mix-up of the two settings would show
    // here.
    EXPECT_TRUE(reader->GameSettings()->SoundOn());
}

TEST_F(ScreenFlowTest, StartLeavesTheMenusBannerAndPlaysEvenAfterALeftPause) {
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(1);
    // Leaves time standing still, as a pause does. The tap must work all the same, and the play
    // scene must set the scale back to 1.
    engine::Time::setTimeScale(0);
    Tap(Key::Enter);
    // The tap's own frame only asks for the new scene; it is loaded after this one.
    Frames(1);
    ASSERT_EQ(engine.scene().index(), content::kPlayScene);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    auto& gui = The<GUI::GUIController>();
    // The texts are read in the scene's opening frames, so the starting values have to reach the
    // screen without any hit or kill.
    EXPECT_EQ(gui.LivesText->text, "LIVES: 3");
    EXPECT_EQ(gui.TextPoints->text, "POINTS: 0");
}

TEST_F(ScreenFlowTest, EscapePausesWithTheMarkerAndBannerAndThePauseButtonResumes) {
    engine.LoadSceneNow(content::kPlayScene);
    Frames(2);
    Tap(Key::Escape);
    // Scale, marker and banner are checked without another frame: the pause has to take effect
    // within the tap.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Named("PauseMarker").activeSelf());
    EXPECT_TRUE(BannerShown());
    // The pause button holds the focus: Enter presses it.
    Tap(Key::Enter);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Named("PauseMarker").activeSelf());
    // The banner goes one frame later than the marker, hence the extra step before it is looked
    // for.
    Frames(1);
    EXPECT_FALSE(BannerShown());
}

TEST_F(ScreenFlowTest, TheGameOverLeadsThroughTheInterstitialBackToTheMenu) {
    engine.LoadSceneNow(content::kPlayScene);
    Frames(2);
    SceneObject& screen = Named("Canvas");
    // Raised by hand with the canvas as sender, so no ship has to die and the test covers only
    // what follows the announcement.
    content::GameAssets::Get().gameOver->Raise(Event::RecordNow(screen));
    Frames(1);
    EXPECT_TRUE(Named("GameOverText").activeSelf());
    // This reference is good only until the scene changes; it is not used after the tap below.
    engine::Button& restart = ButtonNamed("RestartButton");
    EXPECT_EQ(The<engine::FocusNavigator>().focusedButton(), &restart)
        << "the restart button takes the focus when it appears";
    Tap(Key::Enter);
    // The interstitial is up right after the tap, while the scene changes only in the next frame.
    EXPECT_TRUE(ads->interstitialShown());
    Frames(1);
    ASSERT_EQ(engine.scene().index(), content::kMainMenuScene);
    EXPECT_TRUE(BannerShown()) << "the menu's own banner, under the card";
    EXPECT_NE(engine.scene().Find("HouseCard"), nullptr);
    // Enter on the menu under the card starts nothing.
    Tap(Key::Enter);
    // Gives a scene change the frame it would need, so an unwanted start would be seen in the next
    // check.
    Frames(1);
    EXPECT_EQ(engine.scene().index(), content::kMainMenuScene);
    // No key is pressed here: the card has to go away by itself within this time and leave the
    // game running at normal speed.
    engine.RunSeconds(5);
    EXPECT_FALSE(ads->interstitialShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ScreenFlowTest, ACaughtPowerUpFloatsItsLabelWhereItWasCaught) {
    engine.LoadSceneNow(content::kPlayScene);
    Frames(2);
    // A copy of the position, to compare the labels with after the upgrades are caught.
    engine::Vec3 ship = Named("SpaceShip").position();
    for (const auto& upgrade : content::Templates::Get().upgrades) {
        // Each upgrade appears right on the ship, so it is caught within the next two frames.
        engine.Instantiate(*upgrade, ship, engine::Quat::Identity());
    }
    Frames(2);
    std::vector<std::string> labels;
    for (const auto& object : engine.scene().objects()) {
        if (object->name() == "SkillshotText(Clone)") {
            labels.push_back(object->GetComponent<engine::Text>()->text);
            EXPECT_NEAR(object->position().x, ship.x, 0.5f);
            EXPECT_EQ(object->parent(), &Named("Canvas"));
        }
    }
    // The order of objects in the scene does not matter here, so the labels are sorted. Digits
    // sort before letters, which puts 1 Up first. The full comparison also fails on a label too
    // many.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"1 Up", "Rapid Fire"}));
}

TEST_F(ScreenFlowTest, EscapeOnTheMenuQuitsTheGame) {
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(1);
    // Makes sure that the request seen below comes from the tap and was not there before.
    EXPECT_FALSE(engine.quitRequested());
    Tap(Key::Escape);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ScreenFlowTest, TheTutorialLeadsBackToTheMenu) {
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(1);
    ButtonNamed("TutorialButton").Press();
    Frames(1);
    ASSERT_EQ(engine.scene().index(), content::kTutorialScene);
    EXPECT_FALSE(BannerShown());
    Tap(Key::Escape);
    Frames(1);
    EXPECT_EQ(engine.scene().index(), content::kMainMenuScene);
    // Escape has two meanings: it leaves the tutorial but quits from the menu. The same tap must
    // not do both once the menu is loaded.
    EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
