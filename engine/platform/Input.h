#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// Keys the game asks about; the phone's back key arrives as Escape. The first twelve are those
// the game has always read; the others are there for a player to bind actions to. New keys go
// at the end: replays keep keys by their number. There are fewer than 64, a replay's bits.
enum class Key {
    Escape,
    P,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    Space,
    Enter,
    F11,
    F3,
    B,
    C,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F12,
    Tab,
    Backspace
};
constexpr int kKeyCount = static_cast<int>(Key::Backspace) + 1;
static_assert(kKeyCount < 64, "a replay keeps the keys held as the bits of one number");

// The buttons of a gamepad the game asks about, named after their place on the pad: A is the
// lower face button (accept), B the right one (back), X the left one, Y the upper one. New
// buttons go at the end, as keys do.
enum class GamepadButton {
    A,
    B,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    X,
    Y,
    Back,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick
};
constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::RightStick) + 1;

// What the window told the engine during a frame, besides the input: a replay repeats these.
enum class WindowEvent { FocusLost, FocusGained, Quit };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, x from the left edge, y from the top edge

    bool operator==(const Touch&) const = default;
};

// What the player does in this frame. A platform source (the SDL event pump, or a test's script)
// fills it at the start of each frame; the game only reads it.
class Input {
public:
    // Touches in the platform's order (the mouse's left button acts as one touch).
    static const std::vector<Touch>& touches() { return state().touches; }
    static int touchCount() { return static_cast<int>(state().touches.size()); }
    static int screenWidth() { return state().screenWidth; }
    static int screenHeight() { return state().screenHeight; }
    static bool GetKey(Key key) { return state().held.count(key) != 0; }
    static bool GetKeyDown(Key key) { return state().pressed.count(key) != 0; }
    // Gamepad stick or d-pad, -1 (left) to +1 (right); 0 without a gamepad.
    static float gamepadHorizontal() { return state().gamepadX; }
    // The stick alone, -1 (down) to +1 (up); 0 without a gamepad.
    static float gamepadVertical() { return state().gamepadY; }
    static bool gamepadConnected() { return state().gamepadConnected; }
    static bool GetGamepadButton(GamepadButton button) {
        return state().buttonsHeld.count(button) != 0;
    }
    static bool GetGamepadButtonDown(GamepadButton button) {
        return state().buttonsPressed.count(button) != 0;
    }
    // A gamepad button other than the d-pad went down this frame.
    static bool GetGamepadButtonDown() { return state().otherButtonPressed; }

    // Writers: the platform source and test scripts.
    static void SetTouches(std::vector<Touch> touches) { state().touches = std::move(touches); }
    static void SetScreenSize(int width, int height) {
        state().screenWidth = width;
        state().screenHeight = height;
    }
    static void PressKey(Key key) {
        state().held.insert(key);
        state().pressed.insert(key);
    }
    static void ReleaseKey(Key key) { state().held.erase(key); }
    static void SetGamepad(bool connected, float horizontal, float vertical = 0) {
        state().gamepadConnected = connected;
        state().gamepadX = horizontal;
        state().gamepadY = vertical;
    }
    static void PressGamepadButton(GamepadButton button = GamepadButton::A) {
        state().buttonsHeld.insert(button);
        state().buttonsPressed.insert(button);
        if (!IsDpad(button)) {
            state().otherButtonPressed = true;
        }
    }
    // A button of the pad that this game does not name went down.
    static void PressOtherGamepadButton() { state().otherButtonPressed = true; }
    static void ReleaseGamepadButton(GamepadButton button) { state().buttonsHeld.erase(button); }
    static void NoteWindowEvent(WindowEvent event) { state().windowEvents.push_back(event); }
    // Something drawn over the game (a view of the game services, an advertisement) took this
    // frame's input: the game sees no touch, key or gamepad.
    static void TakeFrame() {
        state().touches.clear();
        state().held.clear();
        state().pressed.clear();
        state().gamepadX = 0;
        state().gamepadY = 0;
        state().buttonsHeld.clear();
        state().buttonsPressed.clear();
        state().otherButtonPressed = false;
    }
    // Starts a new frame: keys that went down last frame are no longer "down this frame".
    static void BeginFrame() {
        state().pressed.clear();
        state().buttonsPressed.clear();
        state().otherButtonPressed = false;
        state().windowEvents.clear();
    }
    static void Reset() { state() = State{}; }

    // Everything the game can read in a frame, so that a replay can record and repeat it.
    struct State {
        std::vector<Touch> touches;
        int screenWidth = 1280;
        int screenHeight = 720;
        std::set<Key> held;
        std::set<Key> pressed;
        float gamepadX = 0;
        float gamepadY = 0;
        bool gamepadConnected = false;
        std::set<GamepadButton> buttonsHeld;
        std::set<GamepadButton> buttonsPressed;
        bool otherButtonPressed = false;
        std::vector<WindowEvent> windowEvents;

        bool operator==(const State&) const = default;
    };
    static const State& current() { return state(); }
    static void Restore(State recorded) { state() = std::move(recorded); }

private:
    static bool IsDpad(GamepadButton button) {
        return button == GamepadButton::DpadUp || button == GamepadButton::DpadDown ||
               button == GamepadButton::DpadLeft || button == GamepadButton::DpadRight;
    }
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
