#include "app/SavedDataPath.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/local/SavedData.h"

namespace app {

namespace {

constexpr const char* kFileName = "lastline.db";
constexpr const char* kScreenshots = "screenshots";

// The player's data folder of this system, e.g. ~/.local/share/lastline/ (no organisation: the
// folder is the game's own), with its separator at the end; empty when the system has none.
std::string PlayerFolder() {
    char* folder = SDL_GetPrefPath("", "lastline");
    if (folder == nullptr) {
        return {};
    }
    std::string path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace

std::string SavedDataPath(const Options& options) {
    if (!options.dataDir.empty()) {
        return (std::filesystem::path(options.dataDir) / kFileName).string();
    }
    bool listing = options.printScores || options.printAchievements || options.watchRank;
    if (options.headless && !listing) {
        return engine::SavedData::kInMemory;
    }
    std::string folder = PlayerFolder();
    if (folder.empty()) {
        engine::Log::Warning(
            fmt::format("No data folder for the player ({}); this run keeps its data in memory",
                        SDL_GetError()));
        return engine::SavedData::kInMemory;
    }
    return folder + kFileName;
}

std::string ScreenshotFolder(const Options& options) {
    if (!options.dataDir.empty()) {
        return (std::filesystem::path(options.dataDir) / kScreenshots).string();
    }
    std::string folder = PlayerFolder();
    return folder.empty() ? folder : folder + kScreenshots;
}

}  // namespace app
