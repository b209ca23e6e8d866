#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A small picture as RGBA pixels, rows from the top, one byte per channel.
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
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace engine
