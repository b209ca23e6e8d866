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

// The renderer's copies of our pixel art, scaled with nearest-neighbour sampling so that pixels
// stay crisp, each knowing whether it covers all of its rectangle, and a white pixel for plain
// rectangles.
class SdlTextures {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        // No pixel lets anything through: drawn at full strength it needs no blending.
        bool opaque = false;
        // The pixels it was made from.
        const PixelArt* art = nullptr;
        int frame = 0;
    };

    SdlTextures(SDL_Renderer* renderer, const PixelArtLibrary& pictures);
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;
    ~SdlTextures();

    // A frame of the named texture, or nullptr. Frames wrap around: a picture of two frames
    // shows its first one for frame 2.
    const Picture* Find(const std::string& name, int frame = 0) const;
    SDL_Texture* white() const { return white_; }

    // Faded out entirely: drawing it would change no pixel.
    static bool Invisible(Color color);

private:
    static Picture Make(SDL_Renderer* renderer, const PixelArt& art, int frame);

    // One texture per frame of each picture.
    std::map<std::string, std::vector<Picture>> textures_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace engine
