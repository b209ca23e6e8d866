/*
 * Runs the leaderboard and achievements views inside a headless engine, with a small game behind
 * them that has a button and two recorders. A view is asked for through the services, appears in
 * the scene when a frame runs, and takes the focus and the input from the game until it is closed.
 * The tests read the view's texts, close it in several ways, and check what the game and the
 * waiting callback heard. Input is shared static state, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

using engine::Input;
using engine::Key;
using platform_test::ServicesFixture;

// Hears the focus changes, as the game's pause does.
class FocusRecorder : public engine::Component {
public:
    std::vector<bool> changes;
    void OnFocusChanged(bool focused) override { changes.push_back(focused); }
};

// Sees what reaches the game of each frame's input.
class InputRecorder : public engine::Component {
public:
    // Counts frames with a touch down, not touches, so a finger held for ten frames would add ten.
    int touchFrames = 0;
    int escapes = 0;
    void Update() override {
        touchFrames += Input::touchCount() > 0;
        escapes += Input::GetKeyDown(Key::Escape);
    }
};

// The members below are initialised before the constructor's body runs, so the game object and its
// recorders exist by the time the canvas and the button are added to it.
class ServiceViewTest : public ServicesFixture {
protected:
    ServiceViewTest() {
        Input::Reset();
        game.AddComponent<engine::Canvas>();
        button = &Create("Button", &game).AddComponent<engine::Button>("PLAY");
        // Clicks are counted to show whether a touch meant for the view also pressed the button
        // behind it.
        button->onClick.Add([this] { ++clicks; });
    }
    ~ServiceViewTest() override { Input::Reset(); }

    // Finds whichever view is in the scene, or null when there is none. ViewText uses the result
    // unchecked, so a test must run a frame after asking for a view before it reads the text.
    engine::SceneObject* View() {
        for (const char* name : {"LeaderboardView", "AchievementsView"}) {
            if (auto* view = engine.scene().Find(name)) {
                return view;
            }
        }
        return nullptr;
    }
    std::string ViewText() {
        std::string all;
        for (const auto* t : View()->GetComponentsInChildren<engine::Text>()) {
            all += t->text + "\n";
        }
        return all;
    }
    // The finger lands on the centre of the game's button, so a touch that got past the view would
    // become a click when lifted.
    void Touch(int finger) {
        Input::SetTouches({{finger, button->Rect().centre()}});
        Frames(1);
    }
    void Lift() {
        Input::SetTouches({});
        Frames(1);
    }

    // Declared before the two recorders because they are added to it; members are initialised in
    // the order they are declared.
    engine::SceneObject& game = Create("Game");
    FocusRecorder& focus = game.AddComponent<FocusRecorder>();
    InputRecorder& input = game.AddComponent<InputRecorder>();
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ServiceViewTest, TheLeaderboardViewShowsTheTopScoresTheBestAndThisGamesPlace) {
    for (int score : {1200, 4500, 300}) {
        services.ReportScore(score, "board");
    }
    services.ShowLeaderboardsView(answers.Record());
    // Asking for the view does not build it at once; it is in the scene after the next frame.
    EXPECT_EQ(View(), nullptr);
    Frames(1);
    ASSERT_NE(View(), nullptr);
    std::string text = ViewText();
    // The three scores were reported out of order, so the ranks show the sorting: the last one
    // reported, 300, is the latest game and stands third.
    for (const char* expected : {"The Board", "4,500", "1,200", "YOUR BEST  4,500  (#1 of 3)",
                                 "LATEST GAME  300  (#3 of 3)"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    EXPECT_TRUE(services.IsViewOpen());
    // The callback answers for the closing of the view, so nothing may be heard while it is open.
    EXPECT_TRUE(answers.heard.empty());
}

TEST_F(ServiceViewTest, TheAchievementsViewShowsNamesDescriptionsProgressAndUnlocks) {
    // One achievement is left part way, 37 of 100, and the other is unlocked, so both kinds of row
    // appear and the heading counts 1 of 2.
    services.IncrementAchievement("killer", 37);
    services.UnlockAchievement("finisher");
    services.ShowAchievementsView();
    Frames(1);
    std::string text = ViewText();
    for (const char* expected : {"1 OF 2 UNLOCKED", "Killer", "Kill 100.", "37 / 100", "LOCKED",
                                 "Finisher", "Reach the end.", "UNLOCKED 2031-05-17"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
}

TEST_F(ServiceViewTest, AnEmptyLeaderboardSaysSo) {
    services.ShowLeaderboardsView();
    Frames(1);
    EXPECT_NE(ViewText().find("NO SCORES YET"), std::string::npos);
}

struct Closing {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to; the ways of closing
    // need nothing but the static Input.
    void (*close)();
};

class ViewClosingTest : public ServiceViewTest, public ::testing::WithParamInterface<Closing> {};

// Five frames pass with the view open and the focus is lost once, not once a frame. After the
// closing the game gets the focus back, the callback hears one success, and neither the click nor
// the Escape that closed the view has reached the game.
TEST_P(ViewClosingTest, ClosesTheViewGivesTheFocusBackAndAnswersOnce) {
    services.ShowAchievementsView(answers.Record());
    Frames(5);
    EXPECT_EQ(focus.changes, std::vector<bool>{false});
    GetParam().close();
    Frames(1);
    // Lifts the finger of the click case, so that a click wrongly passed on would have been
    // completed before the count is checked; the other two cases have no touch to lift.
    Input::SetTouches({});
    Frames(2);
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(services.IsViewOpen());
    EXPECT_EQ(focus.changes, (std::vector<bool>{false, true}));
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_TRUE(answers.heard[0].success);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.escapes, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ViewClosingTest,
                         ::testing::Values(Closing{"Escape", [] { Input::PressKey(Key::Escape); }},
                                           Closing{"Click",
                                                   [] {
                                                       Input::SetTouches({{0, {640, 360}}});
                                                   }},
                                           Closing{"GamepadButton",
                                                   [] { Input::PressGamepadButton(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Finger 4 closes the view and then stays down for ten more frames. The view is gone, but the game
// sees no touch until the finger is lifted. Finger 5 comes down afterwards and clicks as usual,
// which shows that the input is given back.
TEST_F(ServiceViewTest, TheTouchThatClosesTheViewNeverReachesTheGameUntilLifted) {
    services.ShowLeaderboardsView();
    Frames(1);
    Touch(4);
    Frames(10);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(input.touchFrames, 0);
    Lift();
    EXPECT_EQ(clicks, 0);
    Touch(5);
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ServiceViewTest, ATouchHeldWhenTheViewOpensDoesNotCloseIt) {
    // Set before the view is asked for, so the finger is already down when the view opens; closing
    // takes a new touch.
    Input::SetTouches({{2, {10, 10}}});
    services.ShowLeaderboardsView();
    Frames(5);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(input.touchFrames, 0);
}

TEST_F(ServiceViewTest, OnlyOneViewAtATime) {
    services.ShowLeaderboardsView(answers.Record());
    services.ShowAchievementsView(answers.Record());
    Frames(2);
    // The one answer heard is the refusal of the second view. The first view is still open, so its
    // own callback has not been called yet.
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_FALSE(answers.heard[0].success);
    EXPECT_NE(engine.scene().Find("LeaderboardView"), nullptr);
}

TEST_F(ServiceViewTest, ASignedOutPlayerGetsNoView) {
    services.SignOut();
    services.ShowLeaderboardsView(answers.Record());
    Frames(2);
    EXPECT_EQ(View(), nullptr);
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_FALSE(answers.heard[0].success);
}

// Loading another scene takes the view away without any input. The callback must still hear a
// success, and the services must forget the view, or the leaderboard asked for afterwards would be
// refused as a second one.
TEST_F(ServiceViewTest, AViewGoesWithItsSceneAndCountsAsClosed) {
    engine.RegisterScene(0, "Menu", [](engine::Scene&) {});
    services.ShowAchievementsView(answers.Record());
    Frames(1);
    engine.LoadScene(0);
    Frames(3);
    EXPECT_FALSE(services.IsViewOpen());
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_TRUE(answers.heard[0].success);
    services.ShowLeaderboardsView();
    Frames(1);
    EXPECT_TRUE(services.IsViewOpen());
}

}  // namespace
