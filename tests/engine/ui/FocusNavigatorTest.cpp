/*
 * Checks how a FocusNavigator moves the focus over a list of buttons and turns keys, pad buttons
 * and the stick into presses and backing out. The fixture builds three buttons that record their
 * presses and a navigator that counts its back events. Tests set input, run frames, and compare
 * Focused, the navigator's own view, with Framed, what the buttons show. Input is static and is
 * reset around each test, and within Tap so that one press does not count again.
 */
#include "engine/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::Key;

// Three buttons, first, second and third, in the navigator's order.
class FocusNavigatorTest : public testing_support::EngineFixture {
protected:
    FocusNavigatorTest() {
        Input::Reset();
        for (const char* name : {"First", "Second", "Third"}) {
            auto& button = Create(name).AddComponent<engine::Button>(name);
            // Capturing the bare pointer is enough, since it points to a string literal, which
            // lasts for the whole program.
            button.onClick.Add([this, name] { presses.push_back(name); });
            buttons.push_back(&button);
        }
        navigator = &Create("Focus").AddComponent<engine::FocusNavigator>();
        navigator->Buttons = {buttons[0], buttons[1], buttons[2]};
        navigator->onBack.Add([this] { ++backs; });
    }
    ~FocusNavigatorTest() override { Input::Reset(); }

    std::string Focused() const {
        engine::Button* b = navigator->focusedButton();
        return b == nullptr ? "none" : b->label;
    }
    // Which buttons are drawn framed.
    std::string Framed() const {
        std::string framed;
        // Labels are joined, so two buttons framed at once would show up as "FirstSecond" and fail
        // the comparison.
        for (engine::Button* b : buttons) {
            framed += b->focused ? b->label : "";
        }
        return framed.empty() ? "none" : framed;
    }
    // One frame in which `press` happened, then one in which nothing did. Nothing here starts
    // new frames of input, so the test does.
    void Tap(const std::function<void()>& press) {
        press();
        Frames(1);
        // Besides ending the press, this brings a tilted stick back to the middle, without which
        // the next tilt would not count as a new one.
        Input::Reset();
        Frames(1);
    }

    std::vector<engine::Button*> buttons;
    engine::FocusNavigator* navigator = nullptr;
    std::vector<std::string> presses;
    int backs = 0;
};

TEST_F(FocusNavigatorTest, TheFirstButtonHoldsTheFocusFromTheStart) {
    Frames(1);
    EXPECT_EQ(Focused(), "First");
    EXPECT_EQ(Framed(), "First");
}

struct MoveCase {
    const char* name;
    std::function<void()> down;
    std::function<void()> up;
};

class FocusMoveTest : public FocusNavigatorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoveTest, DownAndUpMoveTheFocusRoundTheList) {
    Frames(1);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Tap(GetParam().down);
        seen.push_back(Focused());
    }
    Tap(GetParam().up);
    seen.push_back(Focused());
    // Three moves down from the first button go past the end and back to it; one move up from
    // there wraps to the last.
    EXPECT_EQ(seen, (std::vector<std::string>{"Second", "Third", "First", "Third"}));
    EXPECT_EQ(Framed(), "Third");
    // Moving the focus must not press the buttons it passes.
    EXPECT_TRUE(presses.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FocusMoveTest,
    ::testing::Values(MoveCase{"Arrows", [] { Input::PressKey(Key::Down); },
                               [] { Input::PressKey(Key::Up); }},
                      MoveCase{"Dpad", [] { Input::PressGamepadButton(GamepadButton::DpadDown); },
                               [] { Input::PressGamepadButton(GamepadButton::DpadUp); }},
                      MoveCase{"Stick", [] { Input::SetGamepad(true, 0, -0.9f); },
                               [] { Input::SetGamepad(true, 0, 0.9f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A held stick counts as one move, and has to come back before it counts again. A tilt of 0.3 is
// enough of a return and 0.8 is a new move; the exact limits between these are not fixed by this
// test.
TEST_F(FocusNavigatorTest, AStickHeldOverMovesOnceUntilItComesBack) {
    Frames(1);
    Input::SetGamepad(true, 0, -1);
    Frames(10);
    EXPECT_EQ(Focused(), "Second");
    Input::SetGamepad(true, 0, -0.3f);
    Frames(1);
    Input::SetGamepad(true, 0, -0.8f);
    Frames(1);
    EXPECT_EQ(Focused(), "Third");
}

// Left and right are ignored unless SideKeysMove is set, so that a screen can use them for
// something else.
TEST_F(FocusNavigatorTest, SideKeysMoveOnlyWhereTheyAreAskedTo) {
    Frames(1);
    Tap([] { Input::PressKey(Key::Right); });
    Tap([] { Input::PressGamepadButton(GamepadButton::DpadRight); });
    EXPECT_EQ(Focused(), "First") << "where left and right steer";
    navigator->SideKeysMove = true;
    Tap([] { Input::PressKey(Key::Right); });
    EXPECT_EQ(Focused(), "Second");
    Tap([] { Input::PressGamepadButton(GamepadButton::DpadLeft); });
    EXPECT_EQ(Focused(), "First");
}

TEST_F(FocusNavigatorTest, HiddenAndUnavailableButtonsArePassedOver) {
    buttons[1]->interactable = false;
    Frames(1);
    Tap([] { Input::PressKey(Key::Down); });
    EXPECT_EQ(Focused(), "Third");
    buttons[1]->interactable = true;
    buttons[0]->sceneObject().SetActive(false);
    // From the third button, down wraps round, passes over the hidden first one and stops at the
    // second.
    Tap([] { Input::PressKey(Key::Down); });
    EXPECT_EQ(Focused(), "Second");
    EXPECT_EQ(Framed(), "Second");
}

// The two changes are told apart: a button whose object becomes active draws the focus to itself,
// while one that was visible and only becomes interactable leaves it where it is.
TEST_F(FocusNavigatorTest, AButtonThatAppearsTakesTheFocusOneThatBecomesAvailableDoesNot) {
    buttons[2]->sceneObject().SetActive(false);
    buttons[1]->interactable = false;
    Frames(2);
    EXPECT_EQ(Focused(), "First");
    buttons[1]->interactable = true;
    Frames(1);
    EXPECT_EQ(Focused(), "First");
    buttons[2]->sceneObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Focused(), "Third");
}

TEST_F(FocusNavigatorTest, AFocusedButtonThatGoesHandsTheFocusOn) {
    Frames(1);
    buttons[0]->sceneObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "Second");
    // The frame has to be taken off the button that lost the focus, even though it is no longer
    // active.
    EXPECT_FALSE(buttons[0]->focused);
    for (engine::Button* b : buttons) {
        b->interactable = false;
    }
    Frames(1);
    // With no button available there is no focus at all, and Enter must then do nothing.
    EXPECT_EQ(Focused(), "none");
    Tap([] { Input::PressKey(Key::Enter); });
    EXPECT_TRUE(presses.empty());
}

TEST_F(FocusNavigatorTest, EnterOrAPressesTheFocusedButtonOnce) {
    Frames(1);
    Tap([] { Input::PressKey(Key::Enter); });
    Tap([] { Input::PressKey(Key::Down); });
    // Tap is not used here, because its reset would let go of the button, which this test needs
    // held.
    Input::PressGamepadButton(GamepadButton::A);
    Frames(1);
    // Starts a new input frame by hand: the press is no longer fresh while the button stays down,
    // so the four frames that follow must not press again.
    Input::BeginFrame();
    Frames(4);
    EXPECT_EQ(presses, (std::vector<std::string>{"First", "Second"})) << "a held A presses once";
}

TEST_F(FocusNavigatorTest, EscapeOrBBacksOut) {
    Frames(1);
    Tap([] { Input::PressKey(Key::Escape); });
    Tap([] { Input::PressGamepadButton(GamepadButton::B); });
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(presses.empty());
}

// An empty list is allowed: moving and pressing do nothing, and backing out still works.
TEST_F(FocusNavigatorTest, WithoutButtonsItOnlyBacksOut) {
    navigator->Buttons.clear();
    Frames(1);
    Tap([] { Input::PressKey(Key::Down); });
    Tap([] { Input::PressKey(Key::Enter); });
    Tap([] { Input::PressKey(Key::Escape); });
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(backs, 1);
}

}  // namespace
