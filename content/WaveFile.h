#pragma once

#include <string>
#include <vector>

namespace content {

// Reads wave pattern texts, one per line; blank lines are skipped. An unreadable file gives no
// texts, which the spawner reports when it is asked for a wave.
std::vector<std::string> ReadWavePatterns(const std::string& path);

// The folder of the game's data files.
std::string AssetPath(const std::string& relative);

}  // namespace content
