#pragma once

#include <string>
#include <vector>

namespace content {

// Reads wave pattern texts, one per line; blank lines are skipped. An unreadable file gives no
// texts, which the spawner reports when it is asked for a wave.
std::vector<std::string> ReadWavePatterns(const std::string& path);

// A file or folder of the game's data folder (engine::DataFolder).
std::string AssetPath(const std::string& relative);

}  // namespace content
