#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/platform/Input.h"

namespace engine {

namespace {

constexpr float kStickDeadZone = 0.25f;

std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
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
        default:
            return std::nullopt;
    }
}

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
        default:
            return std::nullopt;
    }
}

float StickAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    float v = static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / 32767;
    return std::abs(v) < kStickDeadZone ? 0 : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
}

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
    if (!down) {
        Input::ReleaseKey(*key);
    } else if (event.key.repeat == 0 && !altEnter) {
        Input::PressKey(*key);
    }
}

void SdlInput::HandleControllerButton(const SDL_Event& event, bool down) {
    auto button = ButtonOf(event.cbutton.button);
    if (!button) {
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
    SetTouch(f.fingerId, {f.x * pixelSize_.x, f.y * pixelSize_.y});
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    // SDL also reports touches as mouse events; those are already fingers.
    if (event.button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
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

void SdlInput::SetTouch(std::int64_t sdlFinger, Vec2 position) {
    if (positions_.count(sdlFinger) == 0) {
        fingerIds_.emplace_back(sdlFinger, sdlFinger == kMouseFinger ? 0 : nextFinger_++);
    }
    positions_[sdlFinger] = position;
}

void SdlInput::RemoveTouch(std::int64_t sdlFinger) {
    positions_.erase(sdlFinger);
    std::erase_if(fingerIds_, [&](const auto& entry) { return entry.first == sdlFinger; });
}

void SdlInput::OpenController(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        SDL_Joystick* stick = SDL_GameControllerGetJoystick(controller);
        controllers_[SDL_JoystickInstanceID(stick)] = controller;
    }
}

void SdlInput::CloseController(std::int32_t instanceId) {
    auto found = controllers_.find(instanceId);
    if (found != controllers_.end()) {
        SDL_GameControllerClose(found->second);
        controllers_.erase(found);
        // A pad pulled out with a button down never reports the release.
        ReleaseButtons();
    }
}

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
    std::vector<Touch> touches;
    for (const auto& [sdlFinger, id] : fingerIds_) {
        touches.push_back({id, positions_.at(sdlFinger)});
    }
    Input::SetTouches(std::move(touches));
    bool connected = !controllers_.empty();
    if (connected) {
        Input::SetGamepad(true, GamepadHorizontal(), GamepadVertical());
    } else {
        Input::SetGamepad(false, 0, 0);
    }
}

void SdlInput::ReleaseAll() {
    for (Key key : {Key::Escape, Key::P, Key::Left, Key::Right, Key::Up, Key::Down, Key::A, Key::D,
                    Key::Space, Key::Enter, Key::F11}) {
        Input::ReleaseKey(key);
    }
    ReleaseButtons();
    positions_.clear();
    fingerIds_.clear();
}

void SdlInput::ReleaseButtons() {
    for (GamepadButton button :
         {GamepadButton::A, GamepadButton::B, GamepadButton::Start, GamepadButton::DpadUp,
          GamepadButton::DpadDown, GamepadButton::DpadLeft, GamepadButton::DpadRight}) {
        Input::ReleaseGamepadButton(button);
    }
}

}  // namespace engine
