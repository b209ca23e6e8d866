// Writes the game's application icon at the sizes given, from a picture of our pixel art, as
// <output folder>/<size>x<size>/apps/<name>.png: the layout of an icon theme's folder.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/PixelArtParser.h"
#include "tools/icons/IconPainter.h"

namespace {

// Needs icon.pixels to hold size * size pixels of four bytes each, in red, green, blue, alpha
// order, which is how RGBA32 lies in memory on any machine.
bool SavePng(const icons::Icon& icon, const std::filesystem::path& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.size, icon.size, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    // Copied row by row because SDL may pad a surface's rows, making pitch larger than size * 4.
    for (int y = 0; y < icon.size; ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    icon.pixels.data() + static_cast<std::size_t>(y * icon.size),
                    static_cast<std::size_t>(icon.size) * 4);
    }
    // The result is kept so that the surface is freed whether or not the save worked.
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

// Returns 2 for bad arguments and 1 when reading or writing fails. The picture is parsed once and
// painted anew for each size, from argv[4] on.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <picture.txt> <output folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    std::stringstream text;
    text << file.rdbuf();
    engine::PixelArtParser::Result picture = engine::PixelArtParser::Parse(text.str(), argv[3]);
    // The stream's state tells a file that could not be opened from one that was read but did not
    // parse; only the latter has errors to list.
    if (!file || !picture.ok()) {
        std::fprintf(stderr, "%s is no picture we can paint an icon from\n", argv[1]);
        for (const std::string& error : picture.errors) {
            std::fprintf(stderr, "  %s\n", error.c_str());
        }
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        // atoi gives 0 for text that does not start with a number, so one test turns away words,
        // zero and negative sizes. Sizes are checked as they come up, so icons for earlier ones
        // are already written by then.
        int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "an icon size is a number of pixels, not '%s'\n", argv[i]);
            return 2;
        }
        std::string sized = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path folder = std::filesystem::path(argv[2]) / sized / "apps";
        std::filesystem::create_directories(folder);
        std::filesystem::path path = folder / (std::string(argv[3]) + ".png");
        if (!SavePng(icons::PaintIcon(picture.art, size), path)) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
