/*
 * Sums up a run of frame times by sorting a copy once and picking values by rank.
 */
#include "engine/platform/local/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Needs a sorted list that is not empty. For 10 frames, 99 percent gives ceil(9.9) = 10, so index
// 9, the slowest.
double NearestRank(const std::vector<double>& sorted, double percent) {
    auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameTimeStats FrameTimeStats::Of(std::vector<double> milliseconds) {
    if (milliseconds.empty()) {
        return {};
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds.size(), NearestRank(milliseconds, 50), NearestRank(milliseconds, 90),
            NearestRank(milliseconds, 99), milliseconds.back()};
}

}  // namespace engine
