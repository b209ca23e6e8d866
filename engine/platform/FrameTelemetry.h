#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

enum class TelemetryStart { Started, AlreadyStarted };

// The platform's frame-timing telemetry: once started it records how long each frame took and
// reports what it saw now and then. What it reports and where is the platform's business; the
// game only starts it. The app adds one to the engine as a system; components reach it through
// Current().
class FrameTelemetry : public EngineSystem {
public:
    // Starting it again goes on with the recording under way.
    virtual TelemetryStart Start() = 0;
    virtual bool started() const = 0;

    // The current engine's telemetry; one that records nothing when there is no engine or it
    // has none.
    static FrameTelemetry& Current();
};

}  // namespace engine
