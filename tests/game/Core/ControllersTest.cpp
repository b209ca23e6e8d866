/*
 * Compares how two movement controllers turn the same screen touches into a direction, and checks
 * that the keyboard shooting controller reports fire in each frame. Touches are set in the static
 * input state, which both controllers read when asked, so one table row holds an expected answer
 * for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "game/Core/KeyboardMovementController.h"
#include "game/Core/KeyboardShootingController.h"
#include "game/Core/MobileTouchController.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

struct TouchCase {
    std::string name;
    int screenWidth;
    // Order matters: the first entry is the first touch the controllers see.
    std::vector<float> touchX;
    float keyboard;
    float mobile;
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<engine::Touch> TouchesAt(const std::vector<float>& xs) {
    std::vector<engine::Touch> touches;
    for (float x : xs) {
        // The id is the list size before the push, so touches are numbered 0, 1, 2 in order.
        touches.push_back({static_cast<int>(touches.size()), {x, 300}});
    }
    return touches;
}

class TouchControllersTest : public ::testing::TestWithParam<TouchCase> {
protected:
    // Input is static, so touches and screen size left behind would reach the next test.
    void TearDown() override { engine::Input::Reset(); }
};

TEST_P(TouchControllersTest, DirectionFollowsTheTouches) {
    const TouchCase& c = GetParam();
    engine::Input::SetScreenSize(c.screenWidth, 720);
    engine::Input::SetTouches(TouchesAt(c.touchX));
    Core::KeyboardMovementController keyboard("keyboard");
    Core::MobileTouchController mobile("mobile");

    EXPECT_EQ(keyboard.GetDirection(), c.keyboard);
    EXPECT_EQ(mobile.GetDirection(), c.mobile);
}

// The keyboard controller lets the first touch decide and counts the exact middle as left. The
// mobile one skips touches on its line, so 640 then 900 gives -1 and 0.75. At width 1081 they also
// divide differently: the line is at 540, the middle at 540.5, so a touch at 540.5 is right for
// mobile but still left for keyboard.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchControllersTest,
    ::testing::Values(TouchCase{"NoTouches", 1280, {}, 0, 0},
                      TouchCase{"Left", 1280, {100}, -1, -0.75f},
                      TouchCase{"Right", 1280, {1200}, 1, 0.75f},
                      TouchCase{"ExactlyAtHalf", 1280, {640}, -1, 0},
                      TouchCase{"HalfThenRight", 1280, {640, 900}, -1, 0.75f},
                      TouchCase{"OddWidthLineAt540", 1081, {540}, -1, 0},
                      TouchCase{"OddWidthJustRightOfLine", 1081, {540.25f}, -1, 0.75f},
                      TouchCase{"OddWidthJustLeftOfLine", 1081, {539.75f}, -1, -0.75f},
                      TouchCase{"OddWidthBetweenLineAndMiddle", 1081, {540.5f}, -1, 0.75f},
                      TouchCase{"OddWidthPastMiddle", 1081, {540.75f}, 1, 0.75f},
                      TouchCase{"LeftFirstThenRight", 1280, {10, 1200}, -1, -0.75f},
                      TouchCase{"RightFirstThenLeft", 1280, {1200, 10}, 1, 0.75f},
                      TouchCase{"AllOnTheLine", 1280, {640, 640, 640}, -1, 0}),
    testing_support::CaseName());

class KeyboardShootingControllerTest : public testing_support::EngineFixture {};

TEST_F(KeyboardShootingControllerTest, AlwaysFires) {
    auto& trigger = Create("weapon").AddComponent<Core::KeyboardShootingController>();
    // No input is simulated, so the answer cannot come from a pressed key, and it must hold for
    // several frames in a row.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_TRUE(trigger.GetFireButtonDown());
    }
}

}  // namespace
