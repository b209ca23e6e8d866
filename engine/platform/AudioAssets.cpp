#include "engine/platform/AudioAssets.h"

#include "engine/platform/AudioClip.h"

#ifndef LASTLINE_AUDIO_DIR
#error "LASTLINE_AUDIO_DIR comes from tools/audio/CMakeLists.txt"
#endif

namespace engine {

std::string AudioAssets::Directory() {
    return LASTLINE_AUDIO_DIR;
}

std::string AudioAssets::Path(const std::string& name) {
    return Directory() + "/" + name + ".wav";
}

std::shared_ptr<AudioClip> AudioAssets::Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, Path(name));
}

}  // namespace engine
