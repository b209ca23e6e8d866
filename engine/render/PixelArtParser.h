#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArt.h"

namespace engine {

// Our text format for pixel art. Blank lines and lines starting with "//" are ignored. A
// palette line gives one character other than '.' and '-' its colour in hex, with or without
// alpha:
//     A = 39ff14
//     B = ffffff80
// Every other line is a row of pixels, one character per pixel, '.' transparent; all rows are
// as wide as the first. A line of dashes ("---") ends a frame of an animated picture and begins
// the next; every frame has as many rows as the first. Bad lines and frames are reported by
// line number and left out; what they quote of the text is cut short and shows unprintable
// bytes as \xNN.
class PixelArtParser {
public:
    struct Result {
        PixelArt art;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty() && art.height > 0; }
    };

    // `source` names the text in the errors (its file); the picture's name when empty.
    static Result Parse(std::string_view text, std::string name, std::string source = {});
};

}  // namespace engine
