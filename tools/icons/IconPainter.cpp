/*
 * Scales pixel art up by a whole number and centres it on a transparent square.
 */
#include "tools/icons/IconPainter.h"

#include <algorithm>

namespace icons {

Icon PaintIcon(const engine::PixelArt& art, int size) {
    Icon icon{size, std::vector<engine::PixelArt::Rgba>(static_cast<std::size_t>(size * size))};
    int side = std::max(art.width, art.height);
    // The extra one in the divisor is the spare block: 16 pixels of art at size 64 give 64 / 17 =
    // 3, a 48 pixel picture with margins of 8.
    int scale = std::max(1, size / (side + 1));
    int left = (size - art.width * scale) / 2;
    int top = (size - art.height * scale) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int column = (x - left) / scale;
            int row = (y - top) / scale;
            // Division rounds towards zero, so just left of or above the picture column or row is
            // already 0. Without the tests on x and y the first column and row would smear into
            // the margin.
            if (x >= left && y >= top && column < art.width && row < art.height) {
                icon.pixels[static_cast<std::size_t>(y * size + x)] = art.at(column, row);
            }
        }
    }
    return icon;
}

}  // namespace icons
