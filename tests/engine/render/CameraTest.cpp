/*
 * Checks the conversion between world units and window pixels, and the 16:9 view it goes through.
 * Each window case runs through three tests: the letterboxed view itself, a round trip from world
 * to screen and back, and the places of the view's centre and corners. These pass the view in,
 * while the last test leaves it out and relies on the screen size held in the shared Input state.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "support/CaseName.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Viewport;

struct WindowCase {
    const char* name;
    int width;
    int height;
    Viewport expected;
};

class CameraWindows : public testing::TestWithParam<WindowCase> {};

TEST_P(CameraWindows, LetterboxesTheSixteenByNineView) {
    const auto& c = GetParam();
    Viewport v = Viewport::Letterbox(c.width, c.height);
    EXPECT_FLOAT_EQ(v.x, c.expected.x);
    EXPECT_FLOAT_EQ(v.y, c.expected.y);
    EXPECT_FLOAT_EQ(v.width, c.expected.width);
    EXPECT_FLOAT_EQ(v.height, c.expected.height);
}

TEST_P(CameraWindows, WorldToScreenAndBackAgree) {
    const auto& c = GetParam();
    Viewport v = Viewport::Letterbox(c.width, c.height);
    Camera camera({3, -1}, 16);
    // The view's left edge is at 3 - 14.22 = -11.22, so x = -11.5 lies just outside it: the
    // conversion must not clamp.
    for (Vec2 world : {Vec2{3, -1}, Vec2{0, 0}, Vec2{-11.5f, 6.25f}, Vec2{17, -9}}) {
        Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(world, v), v);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
}

TEST_P(CameraWindows, TheViewShowsSixteenUnitsOfHeightAroundTheCentre) {
    const auto& c = GetParam();
    Viewport v = Viewport::Letterbox(c.width, c.height);
    Camera camera({3, -1}, 16);
    Vec2 centre = camera.WorldToScreen({3, -1}, v);
    EXPECT_NEAR(centre.x, v.x + v.width / 2, 1e-3f);
    EXPECT_NEAR(centre.y, v.y + v.height / 2, 1e-3f);
    // y up in the world, y down on the screen: the top edge is 8 units above the centre.
    Vec2 topLeft = camera.WorldToScreen({3 - camera.width() / 2, 7}, v);
    EXPECT_NEAR(topLeft.x, v.x, 1e-3f);
    EXPECT_NEAR(topLeft.y, v.y, 1e-3f);
    Vec2 bottomRight = camera.WorldToScreen({3 + camera.width() / 2, -9}, v);
    EXPECT_NEAR(bottomRight.x, v.x + v.width, 1e-3f);
    EXPECT_NEAR(bottomRight.y, v.y + v.height, 1e-3f);
}

// 640 wide gives 640 * 9 / 16 = 360 high, with (480 - 360) / 2 = 60 above; 720 high gives 1280
// wide, with (2000 - 1280) / 2 = 360 at the left.
INSTANTIATE_TEST_SUITE_P(
    Windows, CameraWindows,
    testing::Values(WindowCase{"Hd", 1280, 720, {0, 0, 1280, 720}},
                    WindowCase{"FullHd", 1920, 1080, {0, 0, 1920, 1080}},
                    WindowCase{"TooTallBarsAboveAndBelow", 640, 480, {0, 60, 640, 360}},
                    WindowCase{"TooWideBarsLeftAndRight", 2000, 720, {360, 0, 1280, 720}}),
    testing_support::CaseName());

TEST(Camera, CurrentViewFollowsTheReportedScreenSize) {
    // Input is global, so the reset at the end keeps this screen size out of other tests.
    engine::Input::Reset();
    engine::Input::SetScreenSize(640, 480);
    Camera camera;
    Vec2 top = camera.WorldToScreen({0, 8});
    EXPECT_NEAR(top.x, 320, 1e-3f);
    EXPECT_NEAR(top.y, 60, 1e-3f);
    Vec2 world = camera.ScreenToWorld({320, 240});
    EXPECT_NEAR(world.x, 0, 1e-4f);
    EXPECT_NEAR(world.y, 0, 1e-4f);
    engine::Input::Reset();
}

}  // namespace
