/*
 * Reads a file in binary, 65536 bytes at a time, into one string; an empty file gives an empty
 * string, not a failure.
 */
#include "app/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace app {

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
    // The unique_ptr closes the file on each way out.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    // fread returns 0 both at the end and on failure; ferror tells them apart, and bytes already
    // read are dropped.
    if (std::ferror(file.get()) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace app
