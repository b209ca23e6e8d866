#pragma once

#include <optional>
#include <string>

namespace app {

// The bytes of a file; nothing, with the system's reason in `error`, when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error);

}  // namespace app
