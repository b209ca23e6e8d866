#pragma once

#include <string>

namespace engine {

// A list of font files that may draw the game's text, one a line, best first; lines starting
// with '#' and blank lines are skipped, and a path that is not absolute is in the list's own
// folder. Systems keep the same typeface in different places, so the list names them all.
class FontList {
public:
    // The first listed file that exists. Empty, with an error in the log, when none does or the
    // list cannot be read.
    static std::string FirstPresent(const std::string& listFile);
};

}  // namespace engine
