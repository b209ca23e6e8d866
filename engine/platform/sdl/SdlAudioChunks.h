#pragma once

#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

// Short cues, decoded once on first use and kept until the device closes. A file that cannot be
// loaded is reported once and then plays nothing.
class SdlAudioChunks {
public:
    SdlAudioChunks() = default;
    SdlAudioChunks(const SdlAudioChunks&) = delete;
    SdlAudioChunks& operator=(const SdlAudioChunks&) = delete;
    ~SdlAudioChunks() { Clear(); }

    Mix_Chunk* Get(const std::string& path);
    void Clear();

private:
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine
