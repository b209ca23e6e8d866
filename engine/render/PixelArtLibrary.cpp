/*
 * Fills a map of pictures from a folder's text files and hands out pointers into it. A file passes
 * from stream to parser to Add, and its faults are logged on the way. One unreadable file does not
 * stop the rest.
 */
#include "engine/render/PixelArtLibrary.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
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
        // Cleared first, so that an error left by earlier work is not reported as the reason for
        // this file.
        errno = 0;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        // Inserting no characters also sets the fail bit, so an empty file is reported here and
        // never reaches the parser.
        if (!in || !(text << in.rdbuf())) {
            Log::Error(fmt::format("cannot read the pixel art {}: {}", entry.path().string(),
                                   errno != 0 ? std::strerror(errno) : "not a readable file"));
            continue;
        }
        auto result =
            PixelArtParser::Parse(text.str(), entry.path().stem().string(), entry.path().string());
        LogFaults(result.errors, entry.path().string());
        // Faults alone do not bar a picture: whatever good rows the parser kept are loaded.
        if (result.art.height > 0) {
            Add(std::move(result.art));
            ++loaded;
        }
    }
    return loaded;
}

// A damaged file (random bytes, say) has a fault on nearly every line: the first few tell.
void PixelArtLibrary::LogFaults(const std::vector<std::string>& faults, const std::string& file) {
    constexpr std::size_t kShown = 5;
    for (std::size_t i = 0; i < faults.size() && i < kShown; ++i) {
        Log::Error(faults[i]);
    }
    // Of 7 faults, 5 are logged and this line counts the other 2.
    if (faults.size() > kShown) {
        Log::Error(fmt::format("{}: {} more faults left out", file, faults.size() - kShown));
    }
}

void PixelArtLibrary::Add(PixelArt art) {
    std::string name = art.name;
    // A picture of the same name is replaced in place, so a pointer Find gave out earlier then
    // shows the new one.
    pictures_[name] = std::move(art);
}

// The library keeps ownership of the picture; null means the name is unknown.
const PixelArt* PixelArtLibrary::Find(const std::string& name) const {
    auto found = pictures_.find(name);
    return found != pictures_.end() ? &found->second : nullptr;
}

}  // namespace engine
