#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace engine {

// The format of a PCM WAV file, read from its header alone, so that a clip's length is known
// without decoding it and without an audio device.
struct AudioWavHeader {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    double seconds() const;

    // Nothing when the file is missing, is not a RIFF/WAVE file or lacks its format or data
    // chunk.
    static std::optional<AudioWavHeader> Read(const std::string& path);
    // The same from the bytes of `in`, read from where it stands.
    static std::optional<AudioWavHeader> Read(std::istream& in);
};

}  // namespace engine
