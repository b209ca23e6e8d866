/*
 * Takes a clip's length from its WAV header when the clip is made, and tries again on load if that
 * failed. An unreadable file leaves the length at 0, and the constructor logs why.
 */
#include "engine/platform/AudioClip.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AudioWavHeader.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string path)
    : Asset(std::move(name)), path_(std::move(path)) {
    if (!ReadHeader()) {
        Log::Warning("Audio clip '" + this->name() + "': cannot read a WAV header in " + path_ +
                     ": " + WhyUnreadable());
    }
}

void AudioClip::OnLoad() {
    if (!readable_) {
        ReadHeader();
    }
}

std::string AudioClip::WhyUnreadable() const {
    // Cleared so that an error left by an earlier call is not taken for this file's; an empty file
    // fails the read without setting it.
    errno = 0;
    std::ifstream in(path_, std::ios::binary);
    char byte = 0;
    if (!in || !in.get(byte)) {
        return errno != 0 ? std::strerror(errno) : "the file is empty";
    }
    return "it is no PCM WAV file, or it is cut short";
}

bool AudioClip::ReadHeader() {
    auto header = AudioWavHeader::Read(path_);
    readable_ = header.has_value();
    length_ = header ? static_cast<float>(header->seconds()) : 0;
    return readable_;
}

}  // namespace engine
