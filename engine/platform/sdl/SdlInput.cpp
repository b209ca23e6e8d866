/*
 * Translates SDL events into the engine's Input state. Handle passes keys and gamepad buttons on
 * at once, while touches are gathered here and reach Input, together with the stick, when Publish
 * is called, so that belongs after the events have been handled. The left mouse button acts as one
 * more finger. SetWindowSize supplies the scales that turn finger and mouse positions into pixels,
 * so it must be kept up to date as the window changes.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/platform/Input.h"

namespace engine {

namespace {

constexpr float kStickDeadZone = 0.25f;

// Scancodes name a key's place on the keyboard, not its letter, so W, A, S and D stay together on
// other layouts. Keys without a counterpart give nullopt, and HandleKey drops them.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        // Android's back button arrives as this code, and so acts as Escape.
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_P:
            return Key::P;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_F3:
            return Key::F3;
        case SDL_SCANCODE_B:
            return Key::B;
        case SDL_SCANCODE_C:
            return Key::C;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_F:
            return Key::F;
        case SDL_SCANCODE_G:
            return Key::G;
        case SDL_SCANCODE_H:
            return Key::H;
        case SDL_SCANCODE_I:
            return Key::I;
        case SDL_SCANCODE_J:
            return Key::J;
        case SDL_SCANCODE_K:
            return Key::K;
        case SDL_SCANCODE_L:
            return Key::L;
        case SDL_SCANCODE_M:
            return Key::M;
        case SDL_SCANCODE_N:
            return Key::N;
        case SDL_SCANCODE_O:
            return Key::O;
        case SDL_SCANCODE_Q:
            return Key::Q;
        case SDL_SCANCODE_R:
            return Key::R;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_T:
            return Key::T;
        case SDL_SCANCODE_U:
            return Key::U;
        case SDL_SCANCODE_V:
            return Key::V;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_X:
            return Key::X;
        case SDL_SCANCODE_Y:
            return Key::Y;
        case SDL_SCANCODE_Z:
            return Key::Z;
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_1:
            return Key::Num1;
        case SDL_SCANCODE_2:
            return Key::Num2;
        case SDL_SCANCODE_3:
            return Key::Num3;
        case SDL_SCANCODE_4:
            return Key::Num4;
        case SDL_SCANCODE_5:
            return Key::Num5;
        case SDL_SCANCODE_6:
            return Key::Num6;
        case SDL_SCANCODE_7:
            return Key::Num7;
        case SDL_SCANCODE_8:
            return Key::Num8;
        case SDL_SCANCODE_9:
            return Key::Num9;
        case SDL_SCANCODE_F1:
            return Key::F1;
        case SDL_SCANCODE_F2:
            return Key::F2;
        case SDL_SCANCODE_F4:
            return Key::F4;
        case SDL_SCANCODE_F5:
            return Key::F5;
        case SDL_SCANCODE_F6:
            return Key::F6;
        case SDL_SCANCODE_F7:
            return Key::F7;
        case SDL_SCANCODE_F8:
            return Key::F8;
        case SDL_SCANCODE_F9:
            return Key::F9;
        case SDL_SCANCODE_F10:
            return Key::F10;
        case SDL_SCANCODE_F12:
            return Key::F12;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}

// Buttons not listed, such as the guide button, give nullopt; HandleControllerButton still reports
// their press.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        default:
            return std::nullopt;
    }
}

// SDL's axis runs from -32768 to 32767, so the far negative end comes out just past -1 and is
// clamped. A reading of 8000 is about 0.244 and counts as 0; 16384 gives about 0.5. The rest is
// not stretched, so the value jumps from 0 to 0.25 at the dead zone's edge.
float StickAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    float v = static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / 32767;
    return std::abs(v) < kStickDeadZone ? 0 : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

// The open controllers are owned here, so this object must go before SDL's controller subsystem is
// shut down.
SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
}

// Mouse events come in window points, which on a high-density display are fewer than the pixels:
// 800 points over 1600 pixels give a scale of 2, and a click at 100 lands on pixel 200. A size of
// 0 points gives a scale of 1 instead of a division by zero.
void SdlInput::SetWindowSize(int pointWidth, int pointHeight, int pixelWidth, int pixelHeight) {
    pixelSize_ = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    pointToPixel_ = {pointWidth > 0 ? pixelSize_.x / static_cast<float>(pointWidth) : 1,
                     pointHeight > 0 ? pixelSize_.y / static_cast<float>(pointHeight) : 1};
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event, event.type == SDL_KEYDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here, but an instance id when a controller is removed.
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleControllerButton(event, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void SdlInput::HandleKey(const SDL_Event& event, bool down) {
    auto key = KeyOf(event.key.keysym.scancode);
    if (!key) {
        return;
    }
    // Alt+Enter belongs to the window (fullscreen), not to the game.
    bool altEnter = *key == Key::Enter && (event.key.keysym.mod & KMOD_ALT) != 0;
    // A release is passed on even with Alt held, so an Enter pressed before Alt does not stay
    // down. Presses that the system repeats while a key is held are left out, so holding it counts
    // as one press.
    if (!down) {
        Input::ReleaseKey(*key);
    } else if (event.key.repeat == 0 && !altEnter) {
        Input::PressKey(*key);
    }
}

void SdlInput::HandleControllerButton(const SDL_Event& event, bool down) {
    auto button = ButtonOf(event.cbutton.button);
    if (!button) {
        // An unlisted button has no state to hold, so only its press is told and its release is
        // dropped.
        if (down) {
            Input::PressOtherGamepadButton();
        }
    } else if (down) {
        Input::PressGamepadButton(*button);
    } else {
        Input::ReleaseGamepadButton(*button);
    }
}

void SdlInput::HandleFinger(const SDL_Event& event) {
    const auto& f = event.tfinger;
    if (event.type == SDL_FINGERUP) {
        RemoveTouch(f.fingerId);
        return;
    }
    // SDL gives finger positions as parts of the window from 0 to 1: 0.5 across 1600 pixels is
    // 800. Down and motion are treated alike, so a motion from a finger not yet known starts a
    // touch.
    SetTouch(f.fingerId, {f.x * pixelSize_.x, f.y * pixelSize_.y});
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    // SDL also reports touches as mouse events; those are already fingers.
    if (event.button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        // The mouse has a position only while its left button is down; a motion without it is no
        // touch.
        if (positions_.count(kMouseFinger) != 0) {
            SetTouch(kMouseFinger, {static_cast<float>(event.motion.x) * pointToPixel_.x,
                                    static_cast<float>(event.motion.y) * pointToPixel_.y});
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.type == SDL_MOUSEBUTTONUP) {
        RemoveTouch(kMouseFinger);
        return;
    }
    SetTouch(kMouseFinger, {static_cast<float>(event.button.x) * pointToPixel_.x,
                            static_cast<float>(event.button.y) * pointToPixel_.y});
}

// A finger gets its id when first seen and keeps it until lifted; touching again gives a new one.
// The mouse has the fixed id 0. `positions_` and `fingerIds_` must hold the same fingers, since
// Publish looks each id's position up.
void SdlInput::SetTouch(std::int64_t sdlFinger, Vec2 position) {
    if (positions_.count(sdlFinger) == 0) {
        fingerIds_.emplace_back(sdlFinger, sdlFinger == kMouseFinger ? 0 : nextFinger_++);
    }
    positions_[sdlFinger] = position;
}

// Both containers are cleaned together. A finger that is not known, as after ReleaseAll, changes
// nothing.
void SdlInput::RemoveTouch(std::int64_t sdlFinger) {
    positions_.erase(sdlFinger);
    std::erase_if(fingerIds_, [&](const auto& entry) { return entry.first == sdlFinger; });
}

void SdlInput::OpenController(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        SDL_Joystick* stick = SDL_GameControllerGetJoystick(controller);
        // Kept by instance id, because that is what the removal event carries; the device index
        // may change as pads come and go.
        controllers_[SDL_JoystickInstanceID(stick)] = controller;
    }
}

void SdlInput::CloseController(std::int32_t instanceId) {
    auto found = controllers_.find(instanceId);
    // A pad that was never opened here is ignored. For a known one the buttons of every pad are
    // released, since Input is not told which pad a button belongs to.
    if (found != controllers_.end()) {
        SDL_GameControllerClose(found->second);
        controllers_.erase(found);
        // A pad pulled out with a button down never reports the release.
        ReleaseButtons();
    }
}

// There must be an open controller: the first entry is used unchecked, and Publish makes sure of
// it. The D-pad wins over the stick, and left over right if both are down. With several pads only
// the first one steers, though buttons are taken from each.
float SdlInput::GamepadHorizontal() const {
    SDL_GameController* c = controllers_.begin()->second;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0) {
        return -1;
    }
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0) {
        return 1;
    }
    return StickAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
}

float SdlInput::GamepadVertical() const {
    // SDL's stick points down for positive values; ours, like the world, up.
    return -StickAxis(controllers_.begin()->second, SDL_CONTROLLER_AXIS_LEFTY);
}

void SdlInput::Publish() const {
    // The list is built anew each time, in the order the fingers came down, so a lifted finger is
    // gone from the next one.
    std::vector<Touch> touches;
    for (const auto& [sdlFinger, id] : fingerIds_) {
        touches.push_back({id, positions_.at(sdlFinger)});
    }
    Input::SetTouches(std::move(touches));
    bool connected = !controllers_.empty();
    if (connected) {
        Input::SetGamepad(true, GamepadHorizontal(), GamepadVertical());
    } else {
        // Zeros replace the last stick position, which would otherwise outlive the pad.
        Input::SetGamepad(false, 0, 0);
    }
}

// Releases by number, so Key's values must run from 0 up to kKeyCount without gaps. Input keeps
// its old touches until the next Publish. A finger still on the screen comes back as a new touch
// when it moves, but a held mouse button needs a new press.
void SdlInput::ReleaseAll() {
    for (int key = 0; key < kKeyCount; ++key) {
        Input::ReleaseKey(static_cast<Key>(key));
    }
    ReleaseButtons();
    positions_.clear();
    fingerIds_.clear();
}

// Used when a pad is removed as well as by ReleaseAll; GamepadButton's values must likewise run
// from 0 without gaps.
void SdlInput::ReleaseButtons() {
    for (int button = 0; button < kGamepadButtonCount; ++button) {
        Input::ReleaseGamepadButton(static_cast<GamepadButton>(button));
    }
}

}  // namespace engine
