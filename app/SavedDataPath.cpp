#include "app/SavedDataPath.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/local/SavedData.h"

namespace app {

namespace {

constexpr const char* kFileName = "lastline.db";

}  // namespace

std::string SavedDataPath(const Options& options) {
    if (!options.dataDir.empty()) {
        return (std::filesystem::path(options.dataDir) / kFileName).string();
    }
    bool listing = options.printScores || options.printAchievements || options.watchRank;
    if (options.headless && !listing) {
        return engine::SavedData::kInMemory;
    }
    // No organisation: the folder is the game's own, e.g. ~/.local/share/lastline/.
    char* folder = SDL_GetPrefPath("", "lastline");
    if (folder == nullptr) {
        engine::Log::Warning(
            fmt::format("No data folder for the player ({}); this run keeps its data in memory",
                        SDL_GetError()));
        return engine::SavedData::kInMemory;
    }
    std::string path = std::string(folder) + kFileName;
    SDL_free(folder);
    return path;
}

}  // namespace app
