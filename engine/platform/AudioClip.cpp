#include "engine/platform/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/platform/AudioWavHeader.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string path)
    : Asset(std::move(name)), path_(std::move(path)) {
    if (!ReadHeader()) {
        Log::Warning("Audio clip '" + this->name() + "': cannot read a WAV header in " + path_);
    }
}

void AudioClip::OnLoad() {
    if (!readable_) {
        ReadHeader();
    }
}

bool AudioClip::ReadHeader() {
    auto header = AudioWavHeader::Read(path_);
    readable_ = header.has_value();
    length_ = header ? static_cast<float>(header->seconds()) : 0;
    return readable_;
}

}  // namespace engine
