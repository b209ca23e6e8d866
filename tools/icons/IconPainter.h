#pragma once

#include <vector>

#include "engine/render/PixelArt.h"

namespace icons {

// A square application icon, RGBA pixels row by row from the top.
struct Icon {
    int size = 0;
    std::vector<engine::PixelArt::Rgba> pixels;
};

// Paints the first frame of a picture of our pixel art as an icon of `size` pixels: every picture
// pixel becomes a square block of the same whole number of pixels (nearest neighbour, so the art
// stays crisp at any size), as large as fits with a block to spare across, centred; the rest is
// transparent. A picture too large for the size gets a scale of 1 and is cut at the edges.
Icon PaintIcon(const engine::PixelArt& art, int size);

}  // namespace icons
