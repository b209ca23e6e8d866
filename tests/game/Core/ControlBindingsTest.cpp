/*
 * Exercises the table that maps game actions to keys and gamepad buttons, from its defaults
 * through rebinding to what is kept in preferences. The bindings are reached through static calls,
 * so the fixture resets the static input state and installs a preferences system backed by an
 * in-memory store. Tests then bind, simulate input, and read the result from the bindings or from
 * a movement controller that steers by them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/local/LocalPreferences.h"
#include "game/Core/ControlBindings.h"
#include "game/Core/DesktopMovementController.h"

namespace {

using Core::Action;
using Core::ControlBindings;
using engine::GamepadButton;
using engine::Input;
using engine::Key;

// Bindings in a store of the test's own, never in the fallback store other tests read.
class ControlBindingsTest : public testing::Test {
protected:
    ControlBindingsTest() {
        Input::Reset();
        engine.AddSystem(std::make_unique<engine::LocalPreferences>(data));
    }
    ~ControlBindingsTest() override { Input::Reset(); }

    // Declared before the engine, so the store exists first and this pointer to it is released
    // only after the engine has been destroyed.
    std::shared_ptr<engine::SavedData> data = engine::SavedData::Open(engine::SavedData::kInMemory);
    engine::Engine engine;
    Core::DesktopMovementController steering{"Steering"};
};

TEST_F(ControlBindingsTest, TheDefaultsAreTheKeysTheGameHasAlwaysRead) {
    EXPECT_EQ(ControlBindings::Of(Action::Left),
              (Core::Binding{{Key::Left, Key::A}, GamepadButton::DpadLeft}));
    EXPECT_EQ(ControlBindings::Of(Action::Pause),
              (Core::Binding{{Key::Escape}, GamepadButton::Start}));
    EXPECT_EQ(ControlBindings::Of(Action::Screenshot).keys, std::vector<Key>{Key::P});
    EXPECT_EQ(ControlBindings::Of(Action::Diagnostics).keys, std::vector<Key>{Key::F3});
    EXPECT_EQ(ControlBindings::Of(Action::Fullscreen).keys, std::vector<Key>{Key::F11});
    EXPECT_FALSE(ControlBindings::Of(Action::Fullscreen).button);
}

TEST_F(ControlBindingsTest, ABoundKeySteersInsteadOfTheDefaultsWhileTouchStillSteers) {
    // An empty result means the binding was accepted; a refusal comes back as a message.
    ASSERT_EQ(ControlBindings::BindKey(Action::Left, Key::J), std::nullopt);
    Input::PressKey(Key::A);
    EXPECT_EQ(steering.GetDirection(), 0) << "A no longer steers left";
    Input::ReleaseKey(Key::A);
    Input::PressKey(Key::J);
    EXPECT_EQ(steering.GetDirection(), -1);
    Input::ReleaseKey(Key::J);
    Input::SetScreenSize(1280, 720);
    // The screen is 1280 wide, so its middle is at 640 and a touch at 1000 falls in the right
    // half.
    Input::SetTouches({{1, {1000, 300}}});
    EXPECT_GT(steering.GetDirection(), 0) << "the right half of the screen steers right";
}

TEST_F(ControlBindingsTest, ABoundButtonIsHeldAndPressedForItsAction) {
    ASSERT_EQ(ControlBindings::BindButton(Action::Fullscreen, GamepadButton::Y), std::nullopt);
    Input::PressGamepadButton(GamepadButton::Y);
    EXPECT_TRUE(ControlBindings::Pressed(Action::Fullscreen));
    EXPECT_TRUE(ControlBindings::Held(Action::Fullscreen));
    // A new frame ends the pressed state, which covers only the frame in which the button went
    // down, while held lasts until release.
    Input::BeginFrame();
    EXPECT_FALSE(ControlBindings::Pressed(Action::Fullscreen));
    EXPECT_TRUE(ControlBindings::Held(Action::Fullscreen));
}

TEST_F(ControlBindingsTest, RebindingAnActionToItsOwnKeyIsNoDoubleBinding) {
    // Left starts with the keys Left and A. Binding A replaces the whole list, which frees the
    // Left key for the action Right in the next step. Pause is then refused that key, and the
    // message names the key and the action holding it.
    EXPECT_EQ(ControlBindings::BindKey(Action::Left, Key::A), std::nullopt);
    EXPECT_EQ(ControlBindings::Of(Action::Left).keys, std::vector<Key>{Key::A});
    EXPECT_EQ(ControlBindings::BindKey(Action::Right, Key::Left), std::nullopt)
        << "LEFT is no longer Left's key";
    EXPECT_EQ(ControlBindings::BindKey(Action::Pause, Key::Left), "LEFT IS ALREADY RIGHT");
}

TEST_F(ControlBindingsTest, ABindingIsSavedAndAStrangeStoredValueReadsAsTheDefault) {
    ControlBindings::BindKey(Action::Screenshot, Key::F12);
    // A second preferences object over the same data sees the value, so the binding reached the
    // store and not just the first object's memory.
    engine::LocalPreferences reopened(data);
    EXPECT_NE(reopened.GetInt("LastLine.Key.SCREENSHOT"), 0);
    // One value below and one far above the usable key range; both must read as the default
    // binding.
    for (int stored : {-3, 999}) {
        engine::Preferences::Current().SetInt("LastLine.Key.SCREENSHOT", stored);
        EXPECT_EQ(ControlBindings::Of(Action::Screenshot),
                  ControlBindings::Default(Action::Screenshot))
            << stored;
    }
}

}  // namespace
