/*
 * Builds a sound's path from the data folder and its name; each request for a clip makes a new
 * one, with no cache.
 */
#include "engine/platform/AudioAssets.h"

#include "engine/platform/AudioClip.h"
#include "engine/platform/DataFolder.h"

namespace engine {

std::string AudioAssets::Directory() {
    return DataFolder::Current().File("audio");
}

std::string AudioAssets::Path(const std::string& name) {
    return Directory() + "/" + name + ".wav";
}

std::shared_ptr<AudioClip> AudioAssets::Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, Path(name));
}

}  // namespace engine
