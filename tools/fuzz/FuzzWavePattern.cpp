// Wave pattern files are authored text that a player may edit: every line is parsed as the
// spawner would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/Core/WavePattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        auto end = text.find('\n');
        Core::WavePattern::Parse(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return 0;
}
