#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// Keys the game asks about; the phone's back key arrives as Escape.
enum class Key { Escape, P, Left, Right, A, D, Space, Enter, F11 };
constexpr int kKeyCount = 9;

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
    static bool gamepadConnected() { return state().gamepadConnected; }
    // A gamepad button other than the d-pad went down this frame.
    static bool GetGamepadButtonDown() { return state().gamepadButtonPressed; }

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
    static void SetGamepad(bool connected, float horizontal) {
        state().gamepadConnected = connected;
        state().gamepadX = horizontal;
    }
    static void PressGamepadButton() { state().gamepadButtonPressed = true; }
    static void NoteWindowEvent(WindowEvent event) { state().windowEvents.push_back(event); }
    // Something drawn over the game (a view of the game services) took this frame's input:
    // the game sees no touch, key or gamepad.
    static void TakeFrame() {
        state().touches.clear();
        state().held.clear();
        state().pressed.clear();
        state().gamepadX = 0;
        state().gamepadButtonPressed = false;
    }
    // Starts a new frame: keys that went down last frame are no longer "down this frame".
    static void BeginFrame() {
        state().pressed.clear();
        state().gamepadButtonPressed = false;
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
        bool gamepadConnected = false;
        bool gamepadButtonPressed = false;
        std::vector<WindowEvent> windowEvents;

        bool operator==(const State&) const = default;
    };
    static const State& current() { return state(); }
    static void Restore(State recorded) { state() = std::move(recorded); }

private:
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
