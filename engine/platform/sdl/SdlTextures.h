#pragma once

#include <map>
#include <string>
#include <vector>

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

    // A frame of the named texture, or nullptr. Frames wrap around: a picture of two frames
    // shows its first one for frame 2.
    SDL_Texture* Find(const std::string& name, int frame = 0) const;
    SDL_Texture* white() const { return white_; }

    // Colours and fades the texture for the next copies of it.
    static void Tint(SDL_Texture* texture, Color color);

private:
    static SDL_Texture* Make(SDL_Renderer* renderer, const PixelArt& art, int frame);

    // One texture per frame of each picture.
    std::map<std::string, std::vector<SDL_Texture*>> textures_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace engine
