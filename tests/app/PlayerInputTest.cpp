// A player's hands on the game, with no device attached: SDL's own touch and key events are
// pushed into its queue and SDL's virtual joystick stands in as a game controller, so the
// window's event pump reads them as it reads a player's, through the menu, the play and the
// pause.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/Scenes.h"
#include "content/ServiceCatalog.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/MainMenuController.h"
#include "game/GUI/GUIController.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

// Builds an engine with a real SdlWindow and in-memory saved data, and starts each test in the
// main menu. The helpers only queue SDL events or set the virtual pad's state; the game notices
// nothing until a frame runs, so most helpers run one themselves. Push, Key and Finger do not, and
// their callers have to.
class PlayerInputTest : public testing_support::EngineFixture {
protected:
    PlayerInputTest() {
        // Input and the time scale are static and outlive a test, so they are reset here and again
        // in the destructor. A test that ends paused would otherwise leave the next one at scale
        // 0.
        engine::Input::Reset();
        engine::Time::setTimeScale(1);
        // A window of its own that needs no display; it never holds the keyboard focus, so
        // the pad is heard as it would be by a window that did.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The engine owns its systems; `window` and `ads` only point into it.
        window = &engine.AddSystem(std::make_unique<engine::SdlWindow>());
        // The preferences and the game services share this one store, which lives in memory, so
        // nothing carries over to the next test.
        auto data = engine::SavedData::Open(engine::SavedData::kInMemory);
        engine.AddSystem(std::make_unique<engine::LocalPreferences>(data));
        engine.AddSystem(
            std::make_unique<engine::LocalGameServices>(data, content::GameServiceCatalog()));
        ads = &engine.AddSystem(std::make_unique<engine::LocalAds>());
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        content::RegisterScenes(engine, {});
        // The systems and the scenes are registered before the menu is loaded, and two frames then
        // let it settle before any input.
        engine.LoadSceneNow(content::kMainMenuScene);
        Frames(2);
    }
    ~PlayerInputTest() override {
        // The controller is closed before its virtual device is detached. Tests without a pad
        // leave the pointer null and skip both.
        if (pad != nullptr) {
            SDL_GameControllerClose(pad);
            SDL_JoystickDetachVirtual(padIndex);
        }
        engine::Input::Reset();
        engine::Time::setTimeScale(1);
    }

    // Throws instead of returning null, so a missing object fails the test by name. The reference
    // belongs to the current scene: look it up again after a scene change.
    SceneObject& Named(const std::string& name) {
        if (SceneObject* found = engine.scene().Find(name)) {
            return *found;
        }
        throw std::runtime_error("the scene has no " + name);
    }
    template <class T>
    T& The() {
        // Returns the first match in the scene's object order, so it suits components a scene has
        // one of.
        for (const auto& object : engine.scene().objects()) {
            if (T* found = object->template GetComponent<T>()) {
                return *found;
            }
        }
        throw std::runtime_error("the scene has none of them");
    }
    int scene() { return engine.scene().index(); }

    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        // The event carries this window's id, as a key event from SDL would.
        e.key.windowID = SDL_GetWindowID(window->native());
        Push(e);
    }
    // The press and the release get a frame each, so they are not handled together in one.
    void TapKey(SDL_Scancode code) {
        Key(code, true);
        Frames(1);
        Key(code, false);
        Frames(1);
    }
    void Finger(Uint32 type, SDL_FingerID finger, engine::Vec2 pixel) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        // SDL gives touch positions as fractions of the window, so pixel 320 in a window 1280 wide
        // becomes 0.25.
        e.tfinger.x = pixel.x / static_cast<float>(window->pixelWidth());
        e.tfinger.y = pixel.y / static_cast<float>(window->pixelHeight());
        e.tfinger.pressure = 1;
        Push(e);
    }
    // Down on the middle of a button, a little slide inside it, and up again.
    void TapButton(const std::string& name) {
        // The position is worked out once, before any frame runs, because the release may load
        // another scene and take the button with it.
        engine::ScreenRect rect = Named(name).GetComponent<engine::Button>()->Rect();
        engine::Vec2 at = rect.centre();
        // Each tap counts as a new finger: the first is 1, the next 2. The slide and the release
        // reuse the number, which ties them to their press.
        Finger(SDL_FINGERDOWN, ++fingers, at);
        Frames(1);
        Finger(SDL_FINGERMOTION, fingers, {at.x + 3, at.y + 2});
        Frames(1);
        Finger(SDL_FINGERUP, fingers, {at.x + 3, at.y + 2});
        Frames(1);
    }
    void Focus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        e.window.windowID = SDL_GetWindowID(window->native());
        Push(e);
        Frames(1);
    }

    // A game controller made of SDL's virtual joystick, opened by the window as a real one.
    void AttachPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // The axis and button counts are those of SDL's controller enums, which lets PadButton and
        // Stick use the enum values directly as joystick indices.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        padIndex = SDL_JoystickAttachVirtualEx(&desc);
        // A failed ASSERT leaves only AttachPad; the test that called it carries on.
        ASSERT_GE(padIndex, 0) << SDL_GetError();
        pad = SDL_GameControllerOpen(padIndex);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        // The window has to pump the device's arrival before Input can report a gamepad.
        Frames(2);
        ASSERT_TRUE(engine::Input::gamepadConnected());
    }
    void PadButton(SDL_GameControllerButton button, bool down) {
        // This sets a state and pushes no event. SDL reports the change when it next updates its
        // joysticks, which the frame below brings about.
        SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(pad), button, down ? 1 : 0);
        Frames(1);
    }
    void TapPad(SDL_GameControllerButton button) {
        PadButton(button, true);
        PadButton(button, false);
    }
    void Stick(SDL_GameControllerAxis axis, Sint16 value) {
        // The axis keeps its value until it is set again, so the tests put it back to 0
        // themselves. Full deflection is 32767 either way.
        SDL_JoystickSetVirtualAxis(SDL_GameControllerGetJoystick(pad), axis, value);
        Frames(1);
    }

    engine::SdlWindow* window = nullptr;
    engine::LocalAds* ads = nullptr;
    SDL_GameController* pad = nullptr;
    // Holds the device index that SDL_JoystickDetachVirtual needs; -1 means no pad was attached.
    int padIndex = -1;
    SDL_FingerID fingers = 0;
};

TEST_F(PlayerInputTest, TouchesStartAGamePauseItAndResumeIt) {
    TapButton("MusicButton");
    EXPECT_EQ(The<Core::MainMenuController>().musicText->text, "MUSIC OFF");
    TapButton("StartButton");
    ASSERT_EQ(scene(), content::kPlayScene);
    // The play scene gets a frame of its own before its buttons are used.
    Frames(1);
    TapButton("PauseButton");
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused());
    EXPECT_TRUE(Named("PauseMarker").activeSelf());
    TapButton("PauseButton");
    EXPECT_FALSE(The<GUI::GUIController>().IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PlayerInputTest, KeysMoveTheFocusPressAndPause) {
    // The focus begins on the start button, so two steps down reach the music button and two steps
    // up return to the start.
    TapKey(SDL_SCANCODE_DOWN);
    TapKey(SDL_SCANCODE_DOWN);
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(The<Core::MainMenuController>().musicText->text, "MUSIC OFF");
    TapKey(SDL_SCANCODE_UP);
    TapKey(SDL_SCANCODE_UP);
    TapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(scene(), content::kPlayScene);
    Frames(1);
    Key(SDL_SCANCODE_ESCAPE, true);
    // Escape stays down for three frames and the game must still be paused. It is released before
    // the next tap so that the tap is a new press.
    Frames(3);
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused());
    Key(SDL_SCANCODE_ESCAPE, false);
    Frames(1);
    TapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused()) << "escape never resumes";
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(The<GUI::GUIController>().IsPaused()) << "enter presses the pause button";
}

TEST_F(PlayerInputTest, TheGamepadMovesTheFocusPressesBacksOutPausesAndSteers) {
    AttachPad();
    // One step down from the start button is the tutorial, from which B goes back to the menu.
    TapPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    TapPad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(scene(), content::kTutorialScene);
    Frames(1);
    TapPad(SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(scene(), content::kMainMenuScene);
    Frames(1);
    // The stick returns to the centre between pushes, so each push is one step. Positive Y is
    // down: one step down and one up leave the focus on the start button.
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    TapPad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(scene(), content::kPlayScene) << "the stick went down and back up to start";
    Frames(1);
    // The position is taken before the stick moves. The ship is then looked up again and must have
    // gone more than one unit to the right.
    float x = Named("SpaceShip").position().x;
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames(20);
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_GT(Named("SpaceShip").position().x, x + 1) << "the stick steers the ship";
    TapPad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused());
    TapPad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused()) << "start pauses, never resumes";
    TapPad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(The<GUI::GUIController>().IsPaused());
}

TEST_F(PlayerInputTest, LosingTheWindowsFocusPausesAndGettingItBackDoesNotResume) {
    TapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(scene(), content::kPlayScene);
    Frames(1);
    Focus(false);
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused());
    Focus(true);
    Frames(5);
    EXPECT_TRUE(The<GUI::GUIController>().IsPaused());
    // The time scale is checked too: regaining the focus must leave the game's clock stopped, not
    // only the pause flag set.
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PlayerInputTest, AfterTheGameOverThePadRestartsThroughTheInterstitial) {
    AttachPad();
    TapPad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(scene(), content::kPlayScene);
    Frames(1);
    // The game over is called directly, which spares the test from playing until the ship is lost.
    The<GUI::GUIController>().OnGameOver(nullptr);
    Frames(1);
    TapPad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(The<GUI::GUIController>().IsPaused()) << "no pause after the game over";
    // A presses the button that has the focus after the game over. The interstitial then lies over
    // the main menu.
    TapPad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(ads->interstitialShown());
    ASSERT_EQ(scene(), content::kMainMenuScene);
    // B on the card before it can close neither closes it nor quits from the menu under it.
    TapPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(ads->interstitialShown());
    EXPECT_FALSE(engine.quitRequested());
    double opened = engine::Time::realTimeAsDouble();
    // The card becomes closable only after some time, so frames run until it does. The limit of 3
    // seconds turns a card that stays shut into a failed check below instead of an endless loop.
    while (!ads->card().closable() && engine::Time::realTimeAsDouble() - opened < 3) {
        Frames(1);
    }
    // One press may do one thing only: this B closes the card, and the menu under it must not take
    // it as a request to quit.
    TapPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(ads->interstitialShown());
    EXPECT_FALSE(engine.quitRequested()) << "the B that closed the card was the card's";
    TapPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(engine.quitRequested()) << "the next B backs out of the menu";
}

}  // namespace
