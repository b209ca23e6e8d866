#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` in double quotes, fit for a log line whatever bytes it holds: quotes and backslashes
// are escaped, and every byte outside printable ASCII (control bytes, and the bytes of other
// characters) is written as \xNN. A text longer than `maxBytes` is cut there and marked with
// "..." after the closing quote.
std::string Quoted(std::string_view text, std::size_t maxBytes = 60);

}  // namespace engine
