#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace engine {

// A sound file (16-bit PCM WAV) and its length in seconds, read from the file's header when
// the clip is made. An unreadable file gives a clip of length 0, reported once; it plays
// nothing.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, std::string path);

    const std::string& path() const { return path_; }
    float length() const { return length_; }
    bool readable() const { return readable_; }

    // A file generated after the clip was made is picked up when its scene loads.
    void OnLoad() override;

private:
    bool ReadHeader();
    std::string WhyUnreadable() const;

    std::string path_;
    float length_ = 0;
    bool readable_ = false;
};

}  // namespace engine
