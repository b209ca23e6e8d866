// Pixel art is read from text files beside the game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/PixelArtParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = engine::PixelArtParser::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
    // A picture it accepts holds exactly its frames of width x height pixels.
    if (result.art.height > 0 && result.art.width > 0 &&
        result.art.pixels.size() % (static_cast<std::size_t>(result.art.width) *
                                    static_cast<std::size_t>(result.art.height)) !=
            0) {
        __builtin_trap();
    }
    return 0;
}
