#pragma once

#include <cstdint>

#include "engine/platform/Vibration.h"

struct _SDL_GameController;

namespace engine {

// Vibration as a rumble of the first connected gamepad, through SDL's game controller rumble;
// with no gamepad it does nothing, silently. A gamepad plugged in later is found at the next
// vibration.
class SdlVibration : public Vibration {
public:
    // The share of the motors' full strength that stands for the device's default.
    static constexpr float kDefaultStrength = 0.6f;

    SdlVibration();
    SdlVibration(const SdlVibration&) = delete;
    SdlVibration& operator=(const SdlVibration&) = delete;
    ~SdlVibration() override;

    void Vibrate(std::int64_t milliseconds, int amplitude) override;

private:
    _SDL_GameController* Gamepad();

    bool started_ = false;
    _SDL_GameController* gamepad_ = nullptr;
};

}  // namespace engine
