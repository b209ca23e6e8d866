/*
 * Plays scripted touches to a Button and checks its clicks, pressed state, colours and place on
 * the screen. A script is a list of frames, each holding the touches down in that frame; Play
 * hands them to the static Input one at a time and runs an engine frame after each. A finger is
 * lifted by leaving it out of the next frame, so the button has to judge the release by where it
 * last saw that touch.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::Touch;
using engine::Vec2;

// The button below covers x 540..740 and y 310..410 of a 1280 x 720 screen.
constexpr Vec2 kInside{640, 360};
// Five pixels inside the left and lower edges, as y grows downwards on the screen.
constexpr Vec2 kInsideEdge{545, 405};
constexpr Vec2 kOutside{100, 100};

using Frame = std::vector<Touch>;

struct ClickCase {
    const char* name;
    std::vector<Frame> frames;
    bool interactable;
    int clicks;
};

class ButtonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // Input is static, so touches left by another test would otherwise be seen here.
        Input::Reset();
        auto& canvas = Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        button = &Create("Button", &canvas).AddComponent<engine::Button>("Go");
        button->size = {200, 100};
        button->onClick.Add([this] { ++clicks; });
        // The button has seen the screen empty once before the script begins.
        Frames(1);
    }
    void TearDown() override { Input::Reset(); }
    void Play(const std::vector<Frame>& frames) {
        for (const Frame& f : frames) {
            Input::SetTouches(f);
            Frames(1);
        }
    }

    engine::Button* button = nullptr;
    int clicks = 0;
};

// ButtonTest already brings in the GoogleTest base class, so only the parameter interface is
// added.
class ButtonClicks : public ButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClicksOnlyOnPressAndReleaseInside) {
    const auto& c = GetParam();
    button->interactable = c.interactable;
    Play(c.frames);
    EXPECT_EQ(clicks, c.clicks);
    // Each script ends with an empty screen, after which no press may linger.
    EXPECT_FALSE(button->pressed());
}

// A click needs the same touch to begin inside and to be last seen inside. In
// "SecondFingerTapsWhileFirstSteers" touch 2 clicks by vanishing although touch 1 stays down, so
// touches are told apart by their id and not by the screen being empty.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ButtonClicks,
    testing::Values(
        ClickCase{"TapInside", {{{0, kInside}}, {}}, true, 1},
        ClickCase{"HoldThenReleaseInside",
                  {{{0, kInside}}, {{0, kInside}}, {{0, kInsideEdge}}, {}},
                  true,
                  1},
        ClickCase{"TapOutside", {{{0, kOutside}}, {}}, true, 0},
        ClickCase{"PressInsideReleaseOutside", {{{0, kInside}}, {{0, kOutside}}, {}}, true, 0},
        ClickCase{"PressOutsideSlideIn", {{{0, kOutside}}, {{0, kInside}}, {}}, true, 0},
        ClickCase{"SecondFingerTapsWhileFirstSteers",
                  {{{1, kOutside}}, {{1, kOutside}, {2, kInside}}, {{1, kOutside}}, {}},
                  true,
                  1},
        ClickCase{"TwoTapsTwoClicks", {{{0, kInside}}, {}, {{0, kInside}}, {}}, true, 2},
        ClickCase{"NotInteractable", {{{0, kInside}}, {}}, false, 0}),
    testing_support::CaseName());

TEST_F(ButtonTest, ATouchHeldBeforeTheButtonAppearedDoesNotClick) {
    button->sceneObject().SetActive(false);
    Play({{{0, kInside}}, {{0, kInside}}});
    // The finger is already down when the button returns. It was not seen to land, so lifting it
    // is no click.
    button->sceneObject().SetActive(true);
    Play({{{0, kInside}}, {{0, kInside}}, {}});
    EXPECT_EQ(clicks, 0);
    // A fresh tap after that works.
    Play({{{0, kInside}}, {}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TurningInteractableOffWhilePressedCancelsTheClick) {
    Play({{{0, kInside}}});
    ASSERT_TRUE(button->pressed());
    button->interactable = false;
    // The finger is still down for one frame and then lifts inside, which would have clicked had
    // the press not been dropped.
    Play({{{0, kInside}}, {}});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonTest, LooksDimmedWhenNotInteractableAndDarkerWhenPressed) {
    engine::Color normal = button->displayColor();
    EXPECT_EQ(normal, button->color);
    Play({{{0, kInside}}});
    engine::Color pressed = button->displayColor();
    EXPECT_LT(pressed.b, normal.b);
    EXPECT_EQ(pressed.a, normal.a);
    // One frame without touches lifts the finger, so that the dimmed colour is not taken from a
    // pressed button.
    Play({{}});
    button->interactable = false;
    engine::Color dimmed = button->displayColor();
    EXPECT_LT(dimmed.b, normal.b);
    EXPECT_LT(dimmed.a, normal.a);
}

TEST_F(ButtonTest, FollowsTheLetterboxedScreen) {
    // A 640 x 480 window shows the canvas at half size between bars 60 pixels high.
    Input::SetScreenSize(640, 480);
    engine::ScreenRect r = button->Rect();
    // At half size the button is 100 x 50 around the window's centre (320, 240), so its corner is
    // at 320 - 50 and 240 - 25.
    EXPECT_FLOAT_EQ(r.x, 270);
    EXPECT_FLOAT_EQ(r.y, 215);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);
    Play({{{0, {320, 240}}}, {}});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
