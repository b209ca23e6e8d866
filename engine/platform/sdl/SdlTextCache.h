#pragma once

#include <cstdint>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

#include "engine/core/Vector.h"

namespace engine {

enum class TextAlign;

// Text turned into white textures (tinted when drawn), one per element, made again only when
// its words, size or alignment change; fonts are opened once per pixel size. For the software
// renderer, which tints pixel by pixel on every copy, a text that keeps its colour from one frame
// to the next also gets a texture in that colour.
class SdlTextCache {
public:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        TextAlign align{};
        SDL_Texture* texture = nullptr;
        // Grows whenever the texture is made again, even where it takes the same memory.
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        bool used = false;
        // The white pixels, kept to colour them; only when colours are prepared.
        SDL_Surface* pixels = nullptr;
        SDL_Texture* coloured = nullptr;
        std::uint64_t colouredVersion = 0;
        std::uint32_t colouredRgb = 0;
        std::uint32_t lastRgb = 0;
        long lastFrame = -1;
    };

    SdlTextCache(SDL_Renderer* renderer, std::string fontFile, bool prepareColours = false);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;
    ~SdlTextCache();

    // The texture of `text` for the element `key`, or nullptr for empty text or a font error.
    Entry* Get(std::uint64_t key, const std::string& text, int pixelSize, TextAlign align);
    // The texture of the entry made in `color` (its alpha aside), when colours are prepared and
    // the entry had this colour the frame before too; else nullptr: tint the white one.
    SDL_Texture* Coloured(Entry& entry, Color color);
    // Frees what was not asked for since the last sweep.
    void Sweep();

private:
    TTF_Font* Font(int pixelSize);
    void Make(Entry& entry);
    static void Forget(Entry& entry);
    SDL_Texture* MakeColoured(const SDL_Surface& white, std::uint32_t rgb) const;
    SDL_Texture* Readable(const void* pixels, int pitch, int width, int height) const;

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::uint64_t, Entry> entries_;
    bool fontErrorLogged_ = false;
    bool prepareColours_;
    long frame_ = 0;
    std::uint64_t versions_ = 0;
};

}  // namespace engine
