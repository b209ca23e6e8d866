/*
 * Drives the in-game screen controller through its public calls, its buttons, input and focus
 * changes, and checks what it does to time, overlays, ads, event channels, texts and floating
 * labels. The constructor builds the canvas with what the controller refers to, then each test
 * acts and reads the result from the scene, the local ads or the logs attached to the three
 * channels. Input and time scale are shared by the whole process, so they are reset before and
 * after each test. Where a scene change is expected, the test runs a frame before looking at the
 * new scene.
 */
#include "game/GUI/GUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Core/RaiseLog.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalBanner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldLabel.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/UpgradeRapidFire.h"
#include "game/Event/Records.h"
#include "game/GUI/SkilleventMarker.h"
#include "game/Skillshot/SkillEvent.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using movement_test::RaiseLog;

// The in-game screen as the play scene has it, with the local ads; scene 0 is an empty menu. The
// screen is authored inactive and then activated, so that it is created with its references.
class GUIControllerTest : public testing_support::EngineFixture {
protected:
    GUIControllerTest() {
        engine::Input::Reset();
        engine::Time::setTimeScale(1);
        engine.RegisterScene(0, "MainMenu", [](engine::Scene&) {});
        SceneObject& canvasHost = Create("Canvas");
        canvasHost.SetActive(false);
        canvasHost.AddComponent<engine::Canvas>();
        gui = &canvasHost.AddComponent<GUI::GUIController>();
        gui->GamePausedEvent = paused;
        gui->GameUnpausedEvent = unpaused;
        gui->GameRestartedEvent = restarted;
        gui->LivesText = &Create("Lives", &canvasHost).AddComponent<engine::Text>();
        gui->TextPoints = &Create("Points", &canvasHost).AddComponent<engine::Text>();
        gui->TextSkillshot = &Create("Skillshot", &canvasHost).AddComponent<engine::Text>();
        gameOver = &Create("GameOver", &canvasHost).AddComponent<engine::Text>("GAME OVER");
        // The game over text and the restart button start hidden, so a test can see the game over
        // bring them up.
        gameOver->sceneObject().SetActive(false);
        gui->GameOverText = gameOver;
        restart = &Create("Restart", &canvasHost).AddComponent<engine::Button>("RESTART");
        restart->sceneObject().SetActive(false);
        gui->RestartButton = restart;
        pause = &Create("Pause", &canvasHost).AddComponent<engine::Button>("PAUSE");
        gui->PauseButton = pause;
        marker = &Create("PauseMarker", &canvasHost);
        marker->SetActive(false);
        gui->PauseMarker = marker;
        gui->canvas = &canvasHost;
        // Each label the controller floats is made from this recipe; the tests then look it up as
        // Label(Clone).
        gui->SkillshotText = std::make_shared<engine::Template>("Label", [](SceneObject& root) {
            root.AddComponent<engine::WorldLabel>();
            root.AddComponent<GUI::SkilleventMarker>();
        });
        score = &Create("Score").AddComponent<Core::IntValue>();
        gui->ScoreHolder = score;
        gui->BannerAdUnitId = "test-banner";
        gui->InterstitialAdUnitId = "test-interstitial";
        ship = &Create("Ship");
        health = &ship->AddComponent<Core::HealthComponent>();
        canvasHost.SetActive(true);
        Frames(1);
    }
    // A test may end paused with time scale 0 or with a key held, and neither may carry over into
    // the next test.
    ~GUIControllerTest() override {
        engine::Input::Reset();
        engine::Time::setTimeScale(1);
    }

    // Null when the controller has no banner yet as well as when it is not a local one.
    engine::LocalBanner* Banner() const {
        return dynamic_cast<engine::LocalBanner*>(gui->Banner().get());
    }
    // Raises of each channel so far, paused / unpaused / restarted.
    std::string Raises() const {
        // After one pause and one resume this reads 1/1/0.
        return std::to_string(pausedLog.size()) + "/" + std::to_string(unpausedLog.size()) + "/" +
               std::to_string(restartedLog.size());
    }
    void EndTheGame() { gui->OnGameOver(Event::RecordNow(*ship)); }

    // Members are initialised before the constructor body, so the ads are registered with the
    // engine before the controller is activated.
    engine::LocalAds& ads = engine.AddSystem(std::make_unique<engine::LocalAds>());
    std::shared_ptr<Event::GameEvent> paused = std::make_shared<Event::GameEvent>("Paused");
    std::shared_ptr<Event::GameEvent> unpaused = std::make_shared<Event::GameEvent>("Unpaused");
    std::shared_ptr<Event::GameEvent> restarted = std::make_shared<Event::GameEvent>("Restarted");
    // The logs take their channels from the members above, so they must stay declared after them;
    // they also count raises made while the constructor body sets up the screen.
    RaiseLog pausedLog{paused};
    RaiseLog unpausedLog{unpaused};
    RaiseLog restartedLog{restarted};
    GUI::GUIController* gui = nullptr;
    engine::Text* gameOver = nullptr;
    engine::Button* restart = nullptr;
    engine::Button* pause = nullptr;
    SceneObject* marker = nullptr;
    Core::IntValue* score = nullptr;
    SceneObject* ship = nullptr;
    Core::HealthComponent* health = nullptr;
};

TEST_F(GUIControllerTest, PausingFreezesTimeShowsTheMarkerAndABannerOnce) {
    gui->PauseGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(Raises(), "1/0/0");
    engine::LocalBanner* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->shown());
    EXPECT_EQ(banner->adUnitId(), "test-banner");
    EXPECT_EQ(banner->size(), (engine::AdSize{320, 50}));
    EXPECT_EQ(banner->position(), engine::AdPosition::Top);

    gui->PauseGame(true);
    EXPECT_EQ(Raises(), "1/0/0") << "pausing while paused raises nothing";
    EXPECT_EQ(Banner(), banner) << "and makes no second banner";
    EXPECT_EQ(pausedLog.raises[0].record->sender.tryGet(), &gui->sceneObject());
    EXPECT_EQ(pausedLog.raises[0].record->triggerEvent, nullptr);
}

TEST_F(GUIControllerTest, ResumingRunsTimeHidesTheMarkerAndDestroysTheBanner) {
    gui->PauseGame(false);
    EXPECT_EQ(Raises(), "0/0/0") << "resuming while running does nothing";
    gui->PauseGame(true);
    // Holding the first banner keeps its memory in use, so a later banner cannot have the same
    // address and the final comparison is meaningful.
    std::shared_ptr<engine::BannerView> first = gui->Banner();
    gui->PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Raises(), "1/1/0");
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(gui->Banner(), first) << "the reference stays after the banner went";
    gui->PauseGame(true);
    EXPECT_NE(gui->Banner(), first) << "each pause makes a fresh banner";
    EXPECT_TRUE(Banner()->shown());
}

TEST_F(GUIControllerTest, ThePauseButtonToggles) {
    pause->Press();
    EXPECT_TRUE(gui->IsPaused());
    pause->Press();
    EXPECT_FALSE(gui->IsPaused());
    EXPECT_EQ(Raises(), "1/1/0");
}

// Covers two ways a repeated pause could slip in: a key held over five frames and a second press
// after release. Both leave the count at the single raise of the first press.
TEST_F(GUIControllerTest, HoldingEscapePausesOnceAndNeverResumes) {
    engine::Input::PressKey(engine::Key::Escape);
    Frames(5);
    EXPECT_TRUE(gui->IsPaused());
    EXPECT_EQ(Raises(), "1/0/0");
    engine::Input::ReleaseKey(engine::Key::Escape);
    Frames(1);
    engine::Input::PressKey(engine::Key::Escape);
    Frames(1);
    EXPECT_TRUE(gui->IsPaused());
    EXPECT_EQ(Raises(), "1/0/0");
}

TEST_F(GUIControllerTest, TheGamepadsStartButtonPausesLikeEscape) {
    engine::Input::PressGamepadButton(engine::GamepadButton::Start);
    Frames(3);
    EXPECT_TRUE(gui->IsPaused());
    EXPECT_EQ(Raises(), "1/0/0");
}

// Focus coming back must not resume by itself: overlay, banner and stopped time are checked two
// frames later.
TEST_F(GUIControllerTest, LosingFocusPausesAndGettingItBackLeavesThePause) {
    engine.SetFocus(false);
    EXPECT_TRUE(gui->IsPaused());
    engine.SetFocus(true);
    Frames(2);
    EXPECT_TRUE(gui->IsPaused());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(Banner()->shown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

// Tries the button, the loss of focus and the Escape key in one run, since each of them pauses a
// game that is not over.
TEST_F(GUIControllerTest, AfterTheGameOverNothingPauses) {
    EXPECT_FALSE(gameOver->sceneObject().activeSelf());
    EndTheGame();
    EXPECT_TRUE(gameOver->sceneObject().activeSelf());
    EXPECT_TRUE(restart->sceneObject().activeSelf());
    pause->Press();
    engine.SetFocus(false);
    engine::Input::PressKey(engine::Key::Escape);
    Frames(2);
    EXPECT_FALSE(gui->IsPaused());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Raises(), "0/0/0");
    EXPECT_EQ(gui->Banner(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the game over leaves the time running";
}

// The order of the checks matters: what is read from `gui` is read before the frame that brings in
// the menu, and the controller is not touched afterwards.
TEST_F(GUIControllerTest, RestartShowsTheInterstitialAndLeadsToTheMenuRunning) {
    gui->PauseGame(true);
    std::shared_ptr<engine::BannerView> banner = gui->Banner();
    gui->PauseGame(false);
    EndTheGame();
    restart->Press();
    EXPECT_EQ(Raises(), "1/1/1");
    EXPECT_TRUE(banner->destroyed());
    EXPECT_TRUE(ads.interstitialShown());
    EXPECT_FALSE(gui->IsGameOver());
    Frames(1);
    EXPECT_EQ(engine.scene().index(), 0) << "the main menu, not a new game";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(ads.interstitialShown()) << "the card stays up across the scene load";
}

TEST_F(GUIControllerTest, TheInterstitialIsAskedForOnceAndShownAtMostOnce) {
    ASSERT_NE(gui->Interstitial(), nullptr);
    EXPECT_TRUE(gui->Interstitial()->IsLoaded());
    int requests = 0;
    for (const auto& line : log.lines()) {
        // The comparison yields true or false, which adds 1 or 0; the log is read from its start,
        // so a request made during set-up counts.
        requests += line.text.find("interstitial unit 'test-interstitial'") != std::string::npos;
    }
    EXPECT_EQ(requests, 1);
    gui->Restart();
    EXPECT_FALSE(gui->Interstitial()->IsLoaded()) << "its one showing is used";
}

// Contrasts with Restart: no raise, the banner is left standing, no interstitial, and the time
// scale stays 0 even in the menu.
TEST_F(GUIControllerTest, OpenMainMenuLeavesAtOnceTouchingNothingElse) {
    gui->PauseGame(true);
    std::shared_ptr<engine::BannerView> banner = gui->Banner();
    gui->OpenMainMenu();
    EXPECT_EQ(Raises(), "1/0/0");
    EXPECT_FALSE(banner->destroyed());
    EXPECT_FALSE(ads.interstitialShown());
    Frames(1);
    EXPECT_EQ(engine.scene().index(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "still paused";
}

TEST_F(GUIControllerTest, TheLivesShowThreeUntilTheShipTellsItsHealth) {
    EXPECT_EQ(gui->LivesText->text, "LIVES: 3");
    struct Case {
        float health;
        const char* shown;
    };
    // A negative health is shown as 0 and a fraction is kept: -2 gives LIVES: 0, while 2.5 gives
    // LIVES: 2.5 and 5 appears without decimals.
    for (const Case& c : {Case{5, "LIVES: 5"}, Case{2, "LIVES: 2"}, Case{0, "LIVES: 0"},
                          Case{-2, "LIVES: 0"}, Case{2.5f, "LIVES: 2.5"}}) {
        health->SetHealth(c.health);
        gui->OnSpaceShipHealthChanged(Event::RecordNow(*ship));
        EXPECT_EQ(gui->LivesText->text, c.shown) << c.health;
    }
}

// The number comes from `ScoreHolder`, not from the record: the first record names the ship, which
// is not the holder, and the second is null, yet both texts follow the holder.
TEST_F(GUIControllerTest, ThePointsShowTheHolderWhateverTheRecord) {
    score->SetValue(1250);
    gui->OnScoreChanged(Event::RecordNow(*ship));
    EXPECT_EQ(gui->TextPoints->text, "POINTS: 1250");
    score->SetValue(-7);
    gui->OnScoreChanged(nullptr);
    EXPECT_EQ(gui->TextPoints->text, "POINTS: -7");
}

TEST_F(GUIControllerTest, ASkillEventFloatsItsLabelAndNamesItselfOnTheStatusLine) {
    // The shared pointer made from it below has an empty owner and so shares no ownership; letting
    // it go never deletes the component.
    auto& snipe = Create("Snipe").AddComponent<Skillshot::SkillEvent>();
    snipe.Repr = "Picked off!";
    snipe.Points = 25;
    // The record points at the rule, which the scene owns.
    std::shared_ptr<const Skillshot::SkillEvent> event(std::shared_ptr<void>(), &snipe);
    // The event position (3, -2, 7) keeps x and y, while the label's z is expected to be 0. The
    // two texts differ in form: +25 on the label, 25 points on the status line.
    gui->OnSkilleventDone(std::make_shared<Event::SkillshotEventArgs>(
        &snipe.sceneObject(), engine::Time::time(), event, engine::Vec3{3, -2, 7}));
    SceneObject* label = engine.scene().Find("Label(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Picked off! +25");
    EXPECT_EQ(label->parent(), &gui->sceneObject());
    EXPECT_FLOAT_EQ(label->position().x, 3);
    EXPECT_FLOAT_EQ(label->position().y, -2);
    EXPECT_FLOAT_EQ(label->position().z, 0);
    EXPECT_EQ(label->localScale().x, 1);
    EXPECT_EQ(gui->TextSkillshot->text, "Picked off!: 25 points");
}

TEST_F(GUIControllerTest, ACollectedPowerUpFloatsItsLabelWhereItWas) {
    SceneObject& powerUp = Create("PowerUp");
    auto& upgrade = powerUp.AddComponent<Core::UpgradeRapidFire>();
    upgrade.SpawnableCreatedEvent = std::make_shared<Event::GameEvent>("Created");
    upgrade.SpawnableDestroyedEvent = std::make_shared<Event::GameEvent>("Destroyed");
    powerUp.setPosition({4, -3, 0});
    // The record's sender is the power-up itself, from which both the label's words and its place,
    // (4, -3), are taken.
    gui->OnUpgradeColelcted(Event::RecordNow(powerUp));
    SceneObject* label = engine.scene().Find("Label(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Rapid Fire");
    EXPECT_FLOAT_EQ(label->position().x, 4);
    EXPECT_FLOAT_EQ(label->position().y, -3);
    EXPECT_EQ(gui->TextSkillshot->text, "") << "the status line names skill events only";
}

TEST_F(GUIControllerTest, DisplayTextKeepsTheWorldPositionUnderAMovedCanvas) {
    // With this canvas at (100, 50) and scale 2, using (-4, 1) as a local position would put the
    // label at (92, 52) in the world; the expected world position needs (-52, -24.5) locally.
    gui->sceneObject().setPosition({100, 50, 0});
    gui->sceneObject().setLocalScale({2, 2, 2});
    gui->DisplayText("1 Up", {-4, 1});
    SceneObject* label = engine.scene().Find("Label(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->position().x, -4);
    EXPECT_FLOAT_EQ(label->position().y, 1);
    EXPECT_EQ(label->localScale().x, 1);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "1 Up");
}

}  // namespace
