#include "content/WaveFile.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "game/Core/WavePattern.h"

namespace content {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kSpaces = " \t\r\v\f";

// Editors and spreadsheets leave these in a file; none of them belongs to a pattern.
std::string Clean(std::string_view line) {
    std::string spaced;
    spaced.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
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
    return spaced.substr(first, spaced.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace

std::vector<std::string> ReadWavePatterns(const std::string& path) {
    std::vector<std::string> patterns;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("cannot read the wave patterns in " + path);
        return patterns;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.erase(0, kByteOrderMark.size());
        }
        std::string text = Clean(line);
        if (text.empty()) {
            continue;
        }
        if (auto bad = Core::WavePattern::Parse(text).badToken) {
            engine::Log::Error(
                fmt::format("{}:{}: wave pattern \"{}\": token \"{}\" is not a whole number", path,
                            number, text, *bad));
        }
        patterns.push_back(std::move(text));
    }
    return patterns;
}

std::string AssetPath(const std::string& relative) {
    return std::string(LASTLINE_ASSET_DIR) + "/" + relative;
}

}  // namespace content
