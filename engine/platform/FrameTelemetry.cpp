#include "engine/platform/FrameTelemetry.h"

#include "engine/core/Engine.h"
#include "engine/platform/local/LocalFrameTelemetry.h"

namespace engine {

FrameTelemetry& FrameTelemetry::Current() {
    if (Engine::HasCurrent()) {
        if (auto* telemetry = Engine::Get().GetSystem<FrameTelemetry>()) {
            return *telemetry;
        }
    }
    // Nothing runs its frames, so it never has anything to report.
    static LocalFrameTelemetry fallback(nullptr);
    return fallback;
}

}  // namespace engine
