#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/replay/ReplayFrame.h"
#include "engine/platform/replay/ReplayHeader.h"

namespace engine {

// Reads a whole replay file. A file that is not a replay, comes from a newer game, or has a
// damaged header or frame is refused with the reason; one that ends inside a frame (the game
// that wrote it stopped mid-write) keeps every whole frame before and says so in `warning`.
class ReplayReader {
public:
    struct Result {
        ReplayHeader header;
        std::vector<ReplayFrame> frames;
        std::string error;
        std::string warning;
        bool ok() const { return error.empty(); }
    };

    static Result Read(std::string_view bytes);
};

}  // namespace engine
