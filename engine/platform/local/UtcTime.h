#pragma once

#include <chrono>
#include <string>

namespace engine {

// `time` in UTC, written with strftime's `pattern`.
std::string FormatUtc(std::chrono::system_clock::time_point time, const char* pattern);

}  // namespace engine
