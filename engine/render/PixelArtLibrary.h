#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/PixelArt.h"

namespace engine {

// Every picture of a folder of pixel-art files (*.txt), by file name without the extension.
class PixelArtLibrary {
public:
    // Reads the folder; a bad line is logged as an error and left out, a file without a good row
    // is left out. Returns the number of pictures loaded.
    int LoadFolder(const std::string& folder);
    void Add(PixelArt art);

    const PixelArt* Find(const std::string& name) const;
    const std::map<std::string, PixelArt>& all() const { return pictures_; }

private:
    static void LogFaults(const std::vector<std::string>& faults, const std::string& file);
    std::map<std::string, PixelArt> pictures_;
};

}  // namespace engine
