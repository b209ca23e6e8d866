#pragma once

#include <cstdio>
#include <string>

#include "engine/platform/replay/ReplayBytes.h"
#include "engine/platform/replay/ReplayFrame.h"
#include "engine/platform/replay/ReplayHeader.h"

namespace engine {

// Writes a replay as the game goes: the header at once, then each frame as it is played,
// handed to the system after every frame, so that a crash keeps all but the frame it broke.
// The bytes are also kept, so that a game worth keeping can be stored whole when it ends.
class ReplayWriter {
public:
    // Keeps the replay in memory only.
    explicit ReplayWriter(const ReplayHeader& header);
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;
    ~ReplayWriter();

    // Also writes it to `path`; false, with the system's reason in `error`, when the file
    // cannot be made.
    bool WriteTo(const std::string& path, std::string& error);
    void Add(const ReplayFrame& frame);

    const std::string& bytes() const { return bytes_; }
    long frameCount() const { return frameCount_; }

private:
    void Append(const ReplayBytesOut& out);

    std::string bytes_;
    std::FILE* file_ = nullptr;
    bool fileFailed_ = false;
    ReplayFrame previous_;
    long frameCount_ = 0;
};

}  // namespace engine
