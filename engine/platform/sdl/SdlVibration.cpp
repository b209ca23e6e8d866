/*
 * Plays vibrations on a gamepad that is looked up when needed and kept open between calls. Vibrate
 * asks Gamepad for a connected controller each time, which closes one that was unplugged and
 * searches for another.
 */
#include "engine/platform/sdl/SdlVibration.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint16 MotorStrength(int amplitude) {
    // The default is checked before the division so that it is not read as an amplitude. It gives
    // 0.6 * 65535 = 39321, while 128 gives 32896 and 300 is held to 65535.
    float share = amplitude == Vibration::kDefaultAmplitude
                      ? SdlVibration::kDefaultStrength
                      : std::clamp(static_cast<float>(amplitude) / 255.0f, 0.0f, 1.0f);
    return static_cast<Uint16>(std::lround(share * 0xFFFF));
}

}  // namespace

SdlVibration::SdlVibration() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlVibration::~SdlVibration() {
    if (gamepad_ != nullptr) {
        SDL_GameControllerClose(gamepad_);
    }
    // SDL counts the starts of a subsystem, so only a start that succeeded may be paired with a
    // quit.
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlVibration::Vibrate(std::int64_t milliseconds, int amplitude) {
    SDL_GameController* gamepad = Gamepad();
    if (gamepad == nullptr || milliseconds <= 0) {
        return;
    }
    Uint16 strength = MotorStrength(amplitude);
    // Without the limit, a length of 4294967296 ms would wrap round to 0 in the cast.
    auto length = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, SDL_MAX_UINT32));
    SDL_GameControllerRumble(gamepad, strength, strength, length);
}

SDL_GameController* SdlVibration::Gamepad() {
    if (gamepad_ != nullptr && SDL_GameControllerGetAttached(gamepad_) == SDL_TRUE) {
        return gamepad_;
    }
    if (gamepad_ != nullptr) {
        SDL_GameControllerClose(gamepad_);
        gamepad_ = nullptr;
    }
    if (!started_) {
        return nullptr;
    }
    // A controller that fails to open leaves gamepad_ null, so the search goes on to the next
    // device.
    for (int i = 0; i < SDL_NumJoysticks() && gamepad_ == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            gamepad_ = SDL_GameControllerOpen(i);
        }
    }
    return gamepad_;
}

}  // namespace engine
