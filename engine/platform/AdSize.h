#pragma once

namespace engine {

// An ad's size in the screen's canvas units.
struct AdSize {
    int width = 0;
    int height = 0;

    // The standard banner.
    static constexpr AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

// Where a banner stands: centred across the screen at its top or its bottom edge.
enum class AdPosition { Top, Bottom };

}  // namespace engine
