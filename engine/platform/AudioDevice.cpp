#include "engine/platform/AudioDevice.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Create(AudioBackend backend) {
    if (backend == AudioBackend::Silent) {
        return std::make_unique<SilentAudioDevice>("headless run");
    }
    std::string error;
    if (auto device = SdlAudioDevice::Open(SdlAudioDevice::kDrivers, error)) {
        return device;
    }
    return std::make_unique<SilentAudioDevice>(error);
}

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
