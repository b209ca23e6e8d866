#pragma once

#include <string>
#include <vector>

namespace engine {

// Writes samples of -1 to 1 (clipped beyond) as a 16-bit PCM WAV file; interleaved when there
// is more than one channel. Used by our sound synthesiser and by tests that need a sound file.
class AudioWavWriter {
public:
    static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                      int channels = 1);
};

}  // namespace engine
