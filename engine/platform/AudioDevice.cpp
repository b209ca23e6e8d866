/*
 * Looks the device up in the current engine on each call, and otherwise hands out one shared
 * silent device.
 */
#include "engine/platform/AudioDevice.h"

#include "engine/core/Engine.h"
#include "engine/platform/headless/SilentAudioDevice.h"

namespace engine {

AudioDevice& AudioDevice::Current() {
    if (Engine::HasCurrent()) {
        if (auto* device = Engine::Get().GetSystem<AudioDevice>()) {
            return *device;
        }
    }
    static SilentAudioDevice fallback("");
    return fallback;
}

}  // namespace engine
