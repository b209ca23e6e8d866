#pragma once

#include <string>
#include <vector>

namespace content {

// Reads wave pattern texts, one per line; blank lines are skipped. A byte-order mark, CRLF line
// ends, white space around a line and non-breaking spaces are not part of any pattern. A line
// that is not whole numbers is reported with its file and line, and still handed on: the spawner
// stops that wave's spawn request. An unreadable file gives no texts, which the spawner reports
// when it is asked for a wave.
std::vector<std::string> ReadWavePatterns(const std::string& path);

// The folder of the game's data files.
std::string AssetPath(const std::string& relative);

}  // namespace content
