/*
 * Goes through the list from the top and returns the first entry that is a regular file.
 */
#include "engine/platform/FontList.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::string FontList::FirstPresent(const std::string& listFile) {
    std::ifstream list(listFile);
    if (!list) {
        Log::Error("cannot read the font list " + listFile);
        return {};
    }
    std::filesystem::path folder = std::filesystem::path(listFile).parent_path();
    for (std::string line; std::getline(list, line);) {
        // Lists with Windows line ends leave a '\r', which would spoil the path and hide blank
        // lines.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Joining with an absolute path drops the folder and keeps that path.
        std::filesystem::path font = folder / line;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(font, ignored)) {
            return font.string();
        }
    }
    Log::Error("none of the fonts in " + listFile + " is on this system");
    return {};
}

}  // namespace engine
