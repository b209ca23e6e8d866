#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A small picture as RGBA pixels, rows from the top, one byte per channel. An animated picture
// has several frames of the same size, one after another in `pixels`.
struct PixelArt {
    struct Rgba {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        bool operator==(const Rgba&) const = default;
    };

    std::string name;
    int width = 0;
    // Of one frame.
    int height = 0;
    std::vector<Rgba> pixels;

    int frames() const {
        return width * height == 0 ? 0 : static_cast<int>(pixels.size()) / (width * height);
    }
    const Rgba* frame(int index) const {
        return pixels.data() + static_cast<std::size_t>(index * width * height);
    }
    Rgba at(int x, int y, int frameIndex = 0) const { return frame(frameIndex)[y * width + x]; }
};

}  // namespace engine
