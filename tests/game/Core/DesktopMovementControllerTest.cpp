/*
 * Pins down which input wins when the desktop movement controller is asked for a direction:
 * touches first, then keys, then the gamepad stick. Each table row sets up the static input state,
 * builds a controller and compares one answer. A source that gives no direction passes the
 * decision on to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "game/Core/DesktopMovementController.h"
#include "support/CaseName.h"

namespace {

using engine::Key;

struct DesktopCase {
    std::string name;
    std::vector<float> touchX;  // on a 1280 pixel wide screen
    std::vector<Key> keys;
    std::optional<float> gamepad;  // the stick, when a gamepad is connected
    float expected;
};

void PrintTo(const DesktopCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopMovementControllerTest : public ::testing::TestWithParam<DesktopCase> {
protected:
    void TearDown() override { engine::Input::Reset(); }
};

TEST_P(DesktopMovementControllerTest, Answers) {
    const DesktopCase& c = GetParam();
    std::vector<engine::Touch> touches;
    for (float x : c.touchX) {
        touches.push_back({static_cast<int>(touches.size()), {x, 300}});
    }
    engine::Input::SetScreenSize(1280, 720);
    engine::Input::SetTouches(touches);
    for (Key key : c.keys) {
        engine::Input::PressKey(key);
    }
    // Without a stick value the gamepad is never set, so those rows run in the reset state.
    if (c.gamepad) {
        engine::Input::SetGamepad(true, *c.gamepad);
    }
    Core::DesktopMovementController controller("desktop");

    EXPECT_FLOAT_EQ(controller.GetDirection(), c.expected);
}

// Opposite keys cancel to zero and leave the choice to the stick, so A with the right arrow and a
// stick at 0.6 gives 0.6. Two keys for the same side still give -1, not -2. The dead zone ends at
// 0.25 inclusive: -0.249 reads as 0 but 0.25 passes unchanged. Values beyond full deflection are
// clamped, 1.5 to 1 and -3 to -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopMovementControllerTest,
    ::testing::Values(
        DesktopCase{"Nothing", {}, {}, {}, 0}, DesktopCase{"TouchLeft", {100}, {}, {}, -0.75f},
        DesktopCase{"TouchRight", {1200}, {}, {}, 0.75f},
        DesktopCase{"TouchWinsOverKeys", {1200}, {Key::Left}, {}, 0.75f},
        DesktopCase{"TouchWinsOverGamepad", {100}, {}, 1.0f, -0.75f},
        DesktopCase{"TouchOnTheLineLeavesItToTheKeys", {640}, {Key::D}, {}, 1},
        DesktopCase{"LeftArrow", {}, {Key::Left}, {}, -1}, DesktopCase{"A", {}, {Key::A}, {}, -1},
        DesktopCase{"RightArrow", {}, {Key::Right}, {}, 1}, DesktopCase{"D", {}, {Key::D}, {}, 1},
        DesktopCase{"LeftAndRightArrows", {}, {Key::Left, Key::Right}, {}, 0},
        DesktopCase{"AAndD", {}, {Key::A, Key::D}, {}, 0},
        DesktopCase{"LeftArrowAndA", {}, {Key::Left, Key::A}, {}, -1},
        DesktopCase{"OtherKeysDoNotSteer", {}, {Key::Space, Key::P}, {}, 0},
        DesktopCase{"KeysWinOverGamepad", {}, {Key::A}, 0.8f, -1},
        DesktopCase{"CancelledKeysLeaveItToGamepad", {}, {Key::A, Key::Right}, 0.6f, 0.6f},
        DesktopCase{"Gamepad", {}, {}, 0.6f, 0.6f},
        DesktopCase{"GamepadLeft", {}, {}, -0.5f, -0.5f},
        DesktopCase{"GamepadInsideDeadZone", {}, {}, 0.2f, 0},
        DesktopCase{"GamepadInsideDeadZoneLeft", {}, {}, -0.249f, 0},
        DesktopCase{"GamepadOnDeadZoneEdge", {}, {}, 0.25f, 0.25f},
        DesktopCase{"GamepadPastFullRight", {}, {}, 1.5f, 1},
        DesktopCase{"GamepadPastFullLeft", {}, {}, -3.0f, -1}),
    testing_support::CaseName());

TEST(DesktopMovementControllerGamepad, DisconnectedGamepadIsIgnored) {
    // A stick at 0.9 is far outside the dead zone, so a zero answer can only come from the
    // disconnected flag.
    engine::Input::SetGamepad(false, 0.9f);
    Core::DesktopMovementController controller("desktop");
    EXPECT_EQ(controller.GetDirection(), 0);
    // This test has no fixture to clean up after it, so it resets the input itself. A failed
    // EXPECT does not end the test, so the reset still runs.
    engine::Input::Reset();
}

}  // namespace
