/*
 * Works on bytes, not characters: `maxBytes` counts input bytes before escaping, and the cut may
 * split a multi-byte character.
 */
#include "engine/core/Quoted.h"

#include <fmt/format.h>

namespace engine {

std::string Quoted(std::string_view text, std::size_t maxBytes) {
    std::string quoted = "\"";
    for (char c : text.substr(0, maxBytes)) {
        // Unsigned, so that byte 0xC3 compares as 195 and prints as \xc3.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            quoted += fmt::format("\\x{:02x}", byte);
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    if (text.size() > maxBytes) {
        quoted += "...";
    }
    return quoted;
}

}  // namespace engine
