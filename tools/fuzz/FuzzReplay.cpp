// Replay files come from anywhere a player got them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/replay/ReplayReader.h"
#include "engine/platform/replay/ReplayWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read =
        engine::ReplayReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.ok()) {
        return 0;
    }
    // Whatever it accepts, written again, reads back the same.
    engine::ReplayWriter writer(read.header);
    for (const auto& frame : read.frames) {
        writer.Add(frame);
    }
    auto again = engine::ReplayReader::Read(writer.bytes());
    if (!again.ok() || !(again.header == read.header) || again.frames != read.frames) {
        __builtin_trap();
    }
    return 0;
}
