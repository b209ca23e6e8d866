#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// Reads the wave pattern texts of a file, one per line, for waves of `columns` columns made from
// `kinds` alien kinds; blank lines are skipped. A byte-order mark, CRLF line ends, white space
// around a line and non-breaking spaces are not part of any pattern. Every pattern that cannot
// make a wave is reported with its file and line and left out, so that the waves that remain
// keep their order. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadWavePatterns(const std::string& path, int columns,
                                                         int kinds);

// The waves that a game plays from that file: its patterns that make a wave. When none does, or
// the file cannot be read, the game cannot start: that is reported once, and nothing returned.
std::optional<std::vector<std::string>> PlayableWaves(const std::string& path, int columns,
                                                      int kinds);

// A file or folder of the game's data folder (engine::DataFolder).
std::string AssetPath(const std::string& relative);

}  // namespace content
