#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The shape of a run of frame times, in milliseconds. A percentile is the nearest-rank one: the
// smallest frame time that at least that share of the frames do not exceed.
struct FrameTimeStats {
    std::size_t frames = 0;
    double p50 = 0;
    double p90 = 0;
    double p99 = 0;
    double worst = 0;

    // Of no frames, all zero.
    static FrameTimeStats Of(std::vector<double> milliseconds);
};

}  // namespace engine
