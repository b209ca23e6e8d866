#pragma once

#include <string>

namespace engine {

// What our own ads say: the game's name, a line about it, and a picture of it (a texture name;
// none when empty) drawn in its own proportions, width over height.
struct HouseAd {
    std::string title = "HOUSE AD";
    std::string line;
    std::string picture;
    float pictureAspect = 1;
};

}  // namespace engine
