/*
 * Turns a text file into the list of wave patterns a game can play. Each line is stripped of
 * encoding marks and outer white space, then checked by Core::WavePattern::Problem, and only lines
 * without a problem are kept. PlayableWaves builds on that reading and treats an empty list like
 * an unreadable file.
 */
#include "content/WaveFile.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Quoted.h"
#include "engine/platform/DataFolder.h"
#include "game/Core/WavePattern.h"

namespace content {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// The carriage return is in this set because the file is read in binary, where getline leaves it
// at the end of a CRLF line.
constexpr std::string_view kSpaces = " \t\r\v\f";

// Editors and spreadsheets leave these in a file; none of them belongs to a pattern.
std::string Clean(std::string_view line) {
    std::string spaced;
    spaced.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Both bytes become one plain space, and the extra step in i skips the second. This comes
        // before the trimming, so that such spaces at the ends of a line go too.
        if (line.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
            spaced += ' ';
            i += kNoBreakSpace.size() - 1;
        } else {
            spaced += line[i];
        }
    }
    std::size_t first = spaced.find_first_not_of(kSpaces);
    if (first == std::string::npos) {
        return {};
    }
    // For "  0,1 " first is 2 and the last kept character is at 4, so 4 - 2 + 1 = 3 characters
    // remain.
    return spaced.substr(first, spaced.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace

std::optional<std::vector<std::string>> ReadWavePatterns(const std::string& path, int columns,
                                                         int kinds) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::string> patterns;
    std::string line;
    // Blank and rejected lines are counted too, so that a reported number is the line's place in
    // the file.
    for (int number = 1; std::getline(file, line); ++number) {
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.erase(0, kByteOrderMark.size());
        }
        std::string text = Clean(line);
        if (text.empty()) {
            continue;
        }
        if (auto problem = Core::WavePattern::Problem(text, columns, kinds)) {
            engine::Log::Error(fmt::format("{}:{}: wave pattern {} left out: {}", path, number,
                                           engine::Quoted(text), *problem));
            continue;
        }
        patterns.push_back(std::move(text));
    }
    return patterns;
}

std::optional<std::vector<std::string>> PlayableWaves(const std::string& path, int columns,
                                                      int kinds) {
    std::optional<std::vector<std::string>> patterns = ReadWavePatterns(path, columns, kinds);
    if (!patterns) {
        engine::Log::Error("the game cannot start: cannot read the wave patterns in " + path);
    } else if (patterns->empty()) {
        // An unreadable file falls through to the last return, already empty; a list without
        // patterns has to be turned into nothing here.
        engine::Log::Error("the game cannot start: no wave pattern in " + path + " makes a wave");
        return std::nullopt;
    }
    return patterns;
}

std::string AssetPath(const std::string& relative) {
    return engine::DataFolder::Current().File(relative);
}

}  // namespace content
