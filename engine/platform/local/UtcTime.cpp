/*
 * Writes a clock time as UTC text through a broken-down calendar time.
 */
#include "engine/platform/local/UtcTime.h"

#include <ctime>

namespace engine {

std::string FormatUtc(std::chrono::system_clock::time_point time, const char* pattern) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // strftime gives 0 when the text and its terminator need more than 64 bytes, and the result is
    // then empty.
    std::size_t length = std::strftime(text, sizeof text, pattern, &utc);
    return {text, length};
}

}  // namespace engine
