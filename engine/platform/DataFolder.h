#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The folder of the game's data files (wave patterns, pixel art, sounds, the font list). It is
// found from where the program itself lies, never from where it was built: the nearest
// share/lastline in the program's folder or one above it. That is <prefix>/share/lastline for a
// program installed (or moved with its prefix) as <prefix>/bin/lastline, and the build folder's
// own share/lastline for the program and the test programs beneath the build folder. A folder
// named by LASTLINE_DATA_DIR comes before any search.
class DataFolder {
public:
    static constexpr const char* kVariable = "LASTLINE_DATA_DIR";

    // This process's folder, found once from the environment and /proc/self/exe.
    static const DataFolder& Current();
    // The folder of a program at `executable`, or `chosen` when it is set (not null).
    static DataFolder Find(const std::filesystem::path& executable, const char* chosen);

    bool found() const { return problem_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    // Why there is no folder, said to the player, with what to do about it.
    const std::string& problem() const { return problem_; }
    // A file or folder in it.
    std::string File(const std::string& relative) const;

private:
    std::filesystem::path path_;
    std::string problem_;
};

}  // namespace engine
