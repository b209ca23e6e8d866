#include "engine/render/PixelArtLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/PixelArtParser.h"

namespace engine {

int PixelArtLibrary::LoadFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator files(folder, error);
    if (error) {
        Log::Error("no pixel art folder '" + folder + "': " + error.message());
        return 0;
    }
    int loaded = 0;
    for (const auto& entry : files) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto result = PixelArtParser::Parse(text.str(), entry.path().stem().string());
        for (const auto& line : result.errors) {
            Log::Error(line);
        }
        if (result.art.height > 0) {
            Add(std::move(result.art));
            ++loaded;
        }
    }
    return loaded;
}

void PixelArtLibrary::Add(PixelArt art) {
    std::string name = art.name;
    pictures_[name] = std::move(art);
}

const PixelArt* PixelArtLibrary::Find(const std::string& name) const {
    auto found = pictures_.find(name);
    return found != pictures_.end() ? &found->second : nullptr;
}

}  // namespace engine
