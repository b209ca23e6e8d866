// Sound files are read from the game's folder, where anything may have been put.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/platform/AudioWavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (auto header = engine::AudioWavHeader::Read(in); header && !(header->seconds() > 0)) {
        __builtin_trap();
    }
    return 0;
}
