#pragma once

#include <cstdint>

namespace app {

// The game this program is, as a replay names it: its version, and a hash of its tuning (the
// tuning values and the wave patterns), taken from the files when the build is configured.
inline constexpr const char* kGameVersion = LASTLINE_VERSION;
inline constexpr std::uint64_t kTuningHash = LASTLINE_TUNING_HASH;

}  // namespace app
