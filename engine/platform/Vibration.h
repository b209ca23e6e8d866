#pragma once

#include <cstdint>

#include "engine/core/EngineSystem.h"

namespace engine {

// The device's vibration. The app adds one to the engine as a system; components reach it
// through Current(). A desktop has no vibrating body: the local one rumbles a gamepad.
class Vibration : public EngineSystem {
public:
    // The device's own strength.
    static constexpr int kDefaultAmplitude = -1;

    // One vibration of `milliseconds` at `amplitude` (1 to 255, or kDefaultAmplitude); one
    // already running is not cancelled first.
    virtual void Vibrate(std::int64_t milliseconds, int amplitude) = 0;

    // The current engine's vibration; one that does nothing when there is no engine or it has
    // none.
    static Vibration& Current();
};

}  // namespace engine
