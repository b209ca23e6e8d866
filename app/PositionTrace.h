#pragma once

#include <cstdio>
#include <string>

#include "engine/core/EngineSystem.h"

namespace app {

// Writes, for every frame, the frame's number and a hash of the position of every object of
// the scene, in creation order: two runs of one game give the same file, and the first line
// where two files differ is the frame where their games parted.
class PositionTrace : public engine::EngineSystem {
public:
    // Throws std::runtime_error naming the file and the system's reason when it cannot be made.
    explicit PositionTrace(const std::string& path);
    PositionTrace(const PositionTrace&) = delete;
    PositionTrace& operator=(const PositionTrace&) = delete;
    ~PositionTrace() override;

    void Render() override;

private:
    std::FILE* file_;
};

}  // namespace app
