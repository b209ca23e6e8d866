/*
 * Hands out the running engine's vibration system, or else a shared one that does nothing, so
 * callers need no check of their own.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

class NoVibration : public Vibration {
public:
    void Vibrate(std::int64_t, int) override {}
};

}  // namespace

Vibration& Vibration::Current() {
    if (Engine::HasCurrent()) {
        if (auto* vibration = Engine::Get().GetSystem<Vibration>()) {
            return *vibration;
        }
    }
    static NoVibration none;
    return none;
}

}  // namespace engine
