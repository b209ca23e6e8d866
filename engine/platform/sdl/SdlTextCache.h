#pragma once

#include <cstdint>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlign;

// Text turned into white textures (tinted when drawn), one per element, made again only when
// its words, size or alignment change; fonts are opened once per pixel size.
class SdlTextCache {
public:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        TextAlign align{};
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    SdlTextCache(SDL_Renderer* renderer, std::string fontFile);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;
    ~SdlTextCache();

    // The texture of `text` for the element `key`, or nullptr for empty text or a font error.
    const Entry* Get(std::uint64_t key, const std::string& text, int pixelSize, TextAlign align);
    // Frees what was not asked for since the last sweep.
    void Sweep();

private:
    TTF_Font* Font(int pixelSize);
    void Make(Entry& entry);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::uint64_t, Entry> entries_;
    bool fontErrorLogged_ = false;
};

}  // namespace engine
