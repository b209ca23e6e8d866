#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Turns SDL's input events into the engine's Input: fingers and the mouse's left button as
// touches in window pixels, the game's keys, and the first game controller's stick, d-pad and
// buttons.
class SdlInput {
public:
    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // Window points to pixels: they differ on high-density screens.
    void SetWindowSize(int pointWidth, int pointHeight, int pixelWidth, int pixelHeight);
    void Handle(const SDL_Event& event);
    // Writes this frame's touches and gamepad state into Input.
    void Publish() const;
    // Focus went elsewhere: nothing stays held.
    void ReleaseAll();

private:
    void ReleaseButtons();
    void HandleKey(const SDL_Event& event, bool down);
    void HandleControllerButton(const SDL_Event& event, bool down);
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instanceId);
    void SetTouch(std::int64_t sdlFinger, Vec2 position);
    void RemoveTouch(std::int64_t sdlFinger);
    float GamepadHorizontal() const;
    float GamepadVertical() const;

    static constexpr std::int64_t kMouseFinger = -1;

    // In order of arrival; our finger ids are never reused during a run.
    std::vector<std::pair<std::int64_t, int>> fingerIds_;
    std::map<std::int64_t, Vec2> positions_;
    std::map<std::int32_t, _SDL_GameController*> controllers_;
    int nextFinger_ = 1;
    Vec2 pointToPixel_{1, 1};
    Vec2 pixelSize_{1280, 720};
};

}  // namespace engine
