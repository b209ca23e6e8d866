/*
 * Drives the main menu controller through scene loads, frames and button handlers, with doubles
 * standing in for stored preferences and game services. Each load of scene 0 builds a fresh menu
 * and points menu at its controller, while the preferences and services live in the engine and
 * carry their state from one visit to the next. Loading alone covers what happens before the
 * start, and one further frame runs the start, where the sign-in is asked for. Sign-ins stay
 * pending until a test answers them, so the state before and after an answer can be checked
 * separately.
 */
#include "game/Core/MainMenuController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "MenuDoubles.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalBanner.h"
#include "engine/platform/local/LocalFrameTelemetry.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using menu_test::RecordingPreferences;
using menu_test::ScriptedGameServices;

// A menu with every control the controller drives, in scene 0; scenes 1 and 2 stand empty.
class MainMenuTest : public testing_support::EngineFixture {
protected:
    // AddSystem takes each system over, and the references kept here let the tests script and
    // inspect them afterwards.
    MainMenuTest()
        : preferences(engine.AddSystem(std::make_unique<RecordingPreferences>())),
          services(engine.AddSystem(std::make_unique<ScriptedGameServices>())),
          ads(engine.AddSystem(std::make_unique<engine::LocalAds>())),
          telemetry(engine.AddSystem(std::make_unique<engine::LocalFrameTelemetry>(nullptr))) {
        // The builder runs again on each load of scene 0, so a second Enter gives a new controller
        // and new controls.
        engine.RegisterScene(0, "MainMenu", [this](engine::Scene& scene) { BuildMenu(scene); });
        engine.RegisterScene(1, "Tutorial", [](engine::Scene&) {});
        engine.RegisterScene(2, "Play", [](engine::Scene&) {});
    }

    template <class T>
    T& Element(engine::Scene& scene, const char* name) {
        return scene.CreateObject(name).AddComponent<T>();
    }

    void BuildMenu(engine::Scene& scene) {
        auto& m = scene.CreateObject("Menu").AddComponent<Core::MainMenuController>();
        m.musicText = &Element<engine::Text>(scene, "MusicText");
        m.soundText = &Element<engine::Text>(scene, "SoundText");
        m.LoggedInImage = &Element<engine::Image>(scene, "LoggedIn");
        m.LoggedOutImage = &Element<engine::Image>(scene, "LoggedOut");
        m.LeaderboardDisabledText = &Element<engine::Text>(scene, "LeaderboardDisabledText");
        m.AchievementDisabledText = &Element<engine::Text>(scene, "AchievementDisabledText");
        m.LeaderboardDisabledImage = &Element<engine::Image>(scene, "LeaderboardDisabledImage");
        m.AchievementDisabledImage = &Element<engine::Image>(scene, "AchievementDisabledImage");
        m.LeaderboardButton = &Element<engine::Button>(scene, "Leaderboard");
        m.AchievementButton = &Element<engine::Button>(scene, "Achievements");
        m.BannerAdUnitId = "test-banner";
        // Replaced on each load. After a frame that changes to another scene the pointer is stale,
        // so tests must finish using it before that frame.
        menu = &m;
    }

    // Loads the menu; its start comes with the next frame.
    void Enter() { engine.LoadSceneNow(0); }
    void EnterAndStart() {
        Enter();
        Frames(1);
    }

    // Whether every control shows the signed-in state (true) or the signed-out one (false);
    // nullopt when they disagree.
    std::optional<bool> SignedInShown() const {
        bool in = menu->LoggedInImage->enabled();
        // The negation binds tighter than the comparison: each line asks whether a signed-out
        // control is hidden exactly when the signed-in image is shown.
        bool all = !menu->LoggedOutImage->enabled() == in &&
                   !menu->LeaderboardDisabledImage->enabled() == in &&
                   !menu->LeaderboardDisabledText->enabled() == in &&
                   !menu->AchievementDisabledImage->enabled() == in &&
                   !menu->AchievementDisabledText->enabled() == in &&
                   menu->LeaderboardButton->interactable == in &&
                   menu->AchievementButton->interactable == in;
        return all ? std::optional(in) : std::nullopt;
    }

    engine::LocalBanner* Banner() const {
        // Gives null both when the menu holds no banner and when the banner is of another type.
        return dynamic_cast<engine::LocalBanner*>(menu->Banner().get());
    }

    std::optional<int> Saved(const std::string& key) const {
        // Looks in the saved snapshot and not in the live values, so a value that was set without
        // a following Save comes back as nullopt or as its older number.
        auto found = preferences.saved.find(key);
        return found == preferences.saved.end() ? std::nullopt : std::optional(found->second);
    }

    RecordingPreferences& preferences;
    ScriptedGameServices& services;
    engine::LocalAds& ads;
    engine::LocalFrameTelemetry& telemetry;
    Core::MainMenuController* menu = nullptr;
};

// The music switch and the sound switch behave alike, each on its own key and text.
struct SwitchCase {
    const char* name;
    const char* key;
    const char* word;
    std::function<void(Core::MainMenuController&)> toggle;
    std::function<engine::Text&(Core::MainMenuController&)> text;
};

// The text lambdas name their return type because plain deduction would drop the reference and
// return a copy of the Text.
const SwitchCase kSwitches[] = {
    {"Music", "Music", "MUSIC", [](auto& m) { m.ToggleMusic(); },
     [](auto& m) -> engine::Text& { return *m.musicText; }},
    {"Sound", "Sound", "SOUND", [](auto& m) { m.ToggleSound(); },
     [](auto& m) -> engine::Text& { return *m.soundText; }},
};

class MainMenuSwitchTest : public MainMenuTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // Goes through menu at the time of the call, so after another Enter it reads the new scene's
    // text.
    std::string Label() const { return GetParam().text(*menu).text; }
    std::string Says(const char* state) const { return std::string(GetParam().word) + " " + state; }
    void Press() { GetParam().toggle(*menu); }
};

TEST_P(MainMenuSwitchTest, TheLabelNamesTheStoredStateAndOnlyOneIsOff) {
    struct Case {
        std::optional<int> stored;
        const char* shown;
    };
    for (const Case& c :
         {Case{std::nullopt, "ON"}, Case{0, "ON"}, Case{1, "OFF"}, Case{2, "ON"}, Case{-1, "ON"}}) {
        // The store outlives the scenes, so it is emptied for each case. With nullopt the key is
        // then truly absent.
        preferences.values.clear();
        if (c.stored) {
            preferences.values[GetParam().key] = *c.stored;
        }
        Enter();
        // Read with no frame in between, so the label has to be right before the start. An absent
        // key is printed as 99 in a failure message.
        EXPECT_EQ(Label(), Says(c.shown)) << c.stored.value_or(99);
    }
}

TEST_P(MainMenuSwitchTest, EachPressWritesAndSavesTheOtherStateAndNamesIt) {
    struct Case {
        std::optional<int> stored;
        int afterOne;
        const char* labelAfterOne;
        int afterTwo;
    };
    // A press writes 1 over 0 or an absent key, and 0 over anything else. A stored 2 therefore
    // already shows ON, stays ON after the first press, which writes 0, and turns OFF with the
    // second, which writes 1.
    for (const Case& c : {Case{std::nullopt, 1, "OFF", 0}, Case{0, 1, "OFF", 0},
                          Case{1, 0, "ON", 1}, Case{2, 0, "ON", 1}, Case{-5, 0, "ON", 1}}) {
        preferences.values.clear();
        if (c.stored) {
            preferences.values[GetParam().key] = *c.stored;
        }
        Enter();
        std::string first = Label();
        // Counted after entering, so that saves made while the menu loads don't disturb the check
        // of one save per press.
        int saves = preferences.saves;
        Press();
        EXPECT_EQ(Saved(GetParam().key), c.afterOne);
        EXPECT_EQ(preferences.saves, saves + 1);
        EXPECT_EQ(Label(), Says(c.labelAfterOne));
        Press();
        EXPECT_EQ(Saved(GetParam().key), c.afterTwo);
        EXPECT_EQ(preferences.saves, saves + 2);
        // From 0 or 1, two presses give back the value and the first text.
        if (c.stored == 0 || c.stored == 1) {
            // An absent key doesn't get here, since an empty optional equals neither 0 nor 1. It
            // would not come back to its first state, as two presses leave a stored 0.
            EXPECT_EQ(c.afterTwo, *c.stored);
            EXPECT_EQ(Label(), first);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, MainMenuSwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, AFreshStoreAsksForASignInWhenTheMenuStarts) {
    Enter();
    EXPECT_EQ(services.signInRequests, 0) << "not before the start";
    Frames(1);
    EXPECT_EQ(services.signInRequests, 1);
    // Further frames must not repeat the request, which belongs to the start and not to the
    // update.
    Frames(5);
    EXPECT_EQ(services.signInRequests, 1);
}

TEST_F(MainMenuTest, AStoredOneMeansNoSignInOfItsOwn) {
    // Under this key 1 means that the start must not ask, while 0 or an absent key lets it ask.
    preferences.values["GooglePlay"] = 1;
    EnterAndStart();
    EXPECT_EQ(services.signInRequests, 0);
    EXPECT_EQ(SignedInShown(), false);
}

TEST_F(MainMenuTest, TheControlsShowSignedOutUntilTheClientAnswers) {
    // Signed in at the client before the menu exists, to show that the controls follow the answer
    // and not IsSignedIn.
    services.signedIn = true;
    EnterAndStart();
    EXPECT_EQ(SignedInShown(), false) << "whatever the client's state";
    services.AnswerSignIn(true);
    EXPECT_EQ(SignedInShown(), true);
}

TEST_F(MainMenuTest, AFailedSignInIsRememberedAndTheNextStartDoesNotAsk) {
    EnterAndStart();
    services.AnswerSignIn(false);
    EXPECT_EQ(Saved("GooglePlay"), 1);
    EXPECT_EQ(SignedInShown(), false);
    // The second visit reads the 1 stored by the failure, so the request count stays at that of
    // the first visit.
    EnterAndStart();
    EXPECT_EQ(services.signInRequests, 1);
}

TEST_F(MainMenuTest, TheViewButtonsWaitForASignInOnEveryVisit) {
    EnterAndStart();
    services.AnswerSignIn(true);
    EXPECT_TRUE(menu->LeaderboardButton->interactable);
    // The client is still signed in here, yet the new menu's buttons start out disabled. The start
    // asks again, which leaves a request for the second answer below.
    EnterAndStart();
    EXPECT_FALSE(menu->LeaderboardButton->interactable);
    EXPECT_FALSE(menu->AchievementButton->interactable);
    services.AnswerSignIn(true);
    EXPECT_TRUE(menu->AchievementButton->interactable);
}

TEST_F(MainMenuTest, TheServicesButtonWhileSignedOutWritesZeroBeforeTheAnswer) {
    preferences.values["GooglePlay"] = 1;
    EnterAndStart();
    menu->TooglePlayServices();
    EXPECT_EQ(Saved("GooglePlay"), 0);
    // Stops the test if the button made no request, because AnswerSignIn takes the front of the
    // list without checking that there is one.
    ASSERT_EQ(services.pendingSignIns.size(), 1u);
    services.AnswerSignIn(false);
    EXPECT_EQ(Saved("GooglePlay"), 1);
    EXPECT_EQ(SignedInShown(), false);

    menu->TooglePlayServices();
    services.AnswerSignIn(true);
    EXPECT_EQ(Saved("GooglePlay"), 0);
    EXPECT_EQ(SignedInShown(), true);
}

// Signing out stores the same 1 as a failed sign-in, which is what keeps the next start from
// asking.
TEST_F(MainMenuTest, TheServicesButtonWhileSignedInSignsOutForGood) {
    EnterAndStart();
    services.AnswerSignIn(true);
    menu->TooglePlayServices();
    EXPECT_EQ(services.signOuts, 1);
    EXPECT_EQ(Saved("GooglePlay"), 1);
    EXPECT_EQ(SignedInShown(), false);
    EnterAndStart();
    EXPECT_EQ(services.signInRequests, 1) << "signed out, the next start does not ask";
}

TEST_F(MainMenuTest, ASignInAnsweredAfterTheMenuWentStillRemembersAFailure) {
    EnterAndStart();
    menu->StartHorizontal();
    Frames(1);
    ASSERT_EQ(engine.scene().index(), 2);
    // The callback is held by the services and outlives the menu scene. Only the saved value is
    // checked, as menu must no longer be used.
    services.AnswerSignIn(false);
    EXPECT_EQ(Saved("GooglePlay"), 1);
}

TEST_F(MainMenuTest, EveryEntryShowsANewBannerAtTheTopAndLeavingRemovesIt) {
    struct Case {
        const char* name;
        std::function<void(Core::MainMenuController&)> leave;
        int scene;
    };
    // Held, so that a new banner cannot take the old one's address.
    std::shared_ptr<engine::BannerView> previous;
    for (const Case& c : {Case{"start", [](auto& m) { m.StartHorizontal(); }, 2},
                          Case{"tutorial", [](auto& m) { m.OnInstructionsClicked(); }, 1}}) {
        EnterAndStart();
        engine::LocalBanner* banner = Banner();
        ASSERT_NE(banner, nullptr) << c.name;
        // On the first pass previous is null, so this checks that there is a banner. On the second
        // it checks that the banner is not the one from the visit before.
        EXPECT_NE(menu->Banner(), previous) << c.name;
        EXPECT_TRUE(banner->shown()) << c.name;
        EXPECT_EQ(banner->adUnitId(), "test-banner");
        EXPECT_EQ(banner->size(), (engine::AdSize{320, 50}));
        EXPECT_EQ(banner->position(), engine::AdPosition::Top);
        c.leave(*menu);
        // Still reachable through the raw pointer, because leaving changes the scene with the next
        // frame and the menu holds the banner until then.
        EXPECT_TRUE(banner->destroyed()) << c.name;
        EXPECT_FALSE(banner->shown()) << c.name;
        previous = menu->Banner();
        Frames(1);
        EXPECT_EQ(engine.scene().index(), c.scene) << c.name;
    }
}

TEST_F(MainMenuTest, TheMenuStartsTheFrameTimingEveryTimeItStarts) {
    Enter();
    EXPECT_FALSE(telemetry.started());
    Frames(1);
    EXPECT_TRUE(telemetry.started());
    // Starting a second time while the timing already runs must leave it running.
    EnterAndStart();
    Frames(2);
    EXPECT_TRUE(telemetry.started());
    EXPECT_GT(telemetry.framesSinceReport(), 0u) << "frames are timed from the first start on";
}

TEST_F(MainMenuTest, TheViewsOpenWithoutAskingAboutTheSignIn) {
    // The sign-in asked for by the start stays unanswered, so both views are opened while signed
    // out.
    EnterAndStart();
    menu->OnLeaderboardsClicked();
    menu->OnAchievementsClicked();
    EXPECT_EQ(services.leaderboardViews, 1);
    EXPECT_EQ(services.achievementViews, 1);
}

}  // namespace
