#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Color;
class PixelArtLibrary;
struct PixelArt;

// The GPU copies of our pixel art, scaled with nearest-neighbour sampling so that pixels stay
// crisp, and a white pixel for plain rectangles.
class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, const PixelArtLibrary& pictures);
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;
    ~SdlTextures();

    // The named texture, or nullptr.
    SDL_Texture* Find(const std::string& name) const;
    SDL_Texture* white() const { return white_; }

    // Colours and fades the texture for the next copies of it.
    static void Tint(SDL_Texture* texture, Color color);

private:
    SDL_Texture* Make(SDL_Renderer* renderer, const PixelArt& art);

    std::map<std::string, SDL_Texture*> textures_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace engine
