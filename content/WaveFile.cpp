#include "content/WaveFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace content {

std::vector<std::string> ReadWavePatterns(const std::string& path) {
    std::vector<std::string> patterns;
    std::ifstream file(path);
    if (!file) {
        engine::Log::Error("cannot read the wave patterns in " + path);
        return patterns;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            patterns.push_back(line);
        }
    }
    return patterns;
}

std::string AssetPath(const std::string& relative) {
    return engine::DataFolder::Current().File(relative);
}

}  // namespace content
