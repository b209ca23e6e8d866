/*
 * Settles on a data folder or on a message saying why there is none. Current gathers the program's
 * path and the environment variable once and passes them to Find, which does the choosing and can
 * be called with other values.
 */
#include "engine/platform/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#ifndef LASTLINE_DATA_SUBDIR
#error "LASTLINE_DATA_SUBDIR comes from the top CMakeLists.txt, which installs the data there"
#endif

namespace engine {

namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

const DataFolder& DataFolder::Current() {
    // Made on the first call, so later changes to the environment have no effect.
    static const DataFolder folder = [] {
        std::error_code error;
        std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        return Find(error ? std::filesystem::path() : executable, std::getenv(kVariable));
    }();
    return folder;
}

// A chosen folder is final: when it is bad, problem_ is set and no search follows.
DataFolder DataFolder::Find(const std::filesystem::path& executable, const char* chosen) {
    DataFolder folder;
    if (chosen != nullptr) {
        folder.path_ = chosen;
        if (!IsFolder(folder.path_)) {
            folder.problem_ =
                fmt::format("{} names '{}', which is not a folder.", kVariable, chosen);
        }
        return folder;
    }
    std::filesystem::path start = executable.parent_path();
    // For /opt/game/bin/lastline this tries /opt/game/bin, /opt/game, /opt and then /.
    for (std::filesystem::path above = start; !above.empty(); above = above.parent_path()) {
        if (IsFolder(above / LASTLINE_DATA_SUBDIR)) {
            folder.path_ = above / LASTLINE_DATA_SUBDIR;
            return folder;
        }
        // The root is its own parent, so without this the loop would not end. A relative path runs
        // out to empty instead.
        if (above == above.parent_path()) {
            break;
        }
    }
    std::string where = start.empty() ? std::string("the program's folder, which is unknown")
                                      : fmt::format("'{}' or a folder above it", start.string());
    folder.problem_ = fmt::format(
        "Last Line cannot find its data: there is no {} in {}.\n"
        "Install the game with cmake --install, or name the data folder in {}.",
        LASTLINE_DATA_SUBDIR, where, kVariable);
    return folder;
}

std::string DataFolder::File(const std::string& relative) const {
    return (path_ / relative).string();
}

}  // namespace engine
