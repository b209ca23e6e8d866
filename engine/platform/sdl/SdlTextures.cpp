/*
 * Uploads every frame of the pixel art when constructed, then serves the textures by name and
 * frame number. The table does not change afterwards, so pointers returned by Find hold as long as
 * this object lives. Each Picture also points to the art it was made from, which must live as long
 * as it is used.
 */
#include "engine/platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Vector.h"
#include "engine/platform/sdl/ColorByte.h"
#include "engine/render/PixelArt.h"
#include "engine/render/PixelArtLibrary.h"

namespace engine {

namespace {}  // namespace

// The test is on the alpha as a byte, so an alpha slightly above 0 counts as well if ColorByte
// turns it into 0.
bool SdlTextures::Invisible(Color color) {
    return ColorByte(color.a) == 0;
}

SdlTextures::SdlTextures(SDL_Renderer* renderer, const PixelArtLibrary& pictures) {
    for (const auto& [name, art] : pictures.all()) {
        std::vector<Picture> frames;
        for (int frame = 0; frame < art.frames(); ++frame) {
            if (Picture made = Make(renderer, art, frame); made.texture != nullptr) {
                frames.push_back(made);
            }
        }
        // A name without a single texture is left out, so Find never divides by a count of zero.
        if (!frames.empty()) {
            textures_[name] = std::move(frames);
        }
    }
    PixelArt white{"white", 1, 1, {{255, 255, 255, 255}}};
    // Only the texture is kept, because the Picture's art pointer refers to the local variable
    // above.
    white_ = Make(renderer, white, 0).texture;
}

SdlTextures::~SdlTextures() {
    for (auto& [name, frames] : textures_) {
        for (const Picture& picture : frames) {
            SDL_DestroyTexture(picture.texture);
        }
    }
    SDL_DestroyTexture(white_);
}

const SdlTextures::Picture* SdlTextures::Find(const std::string& name, int frame) const {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        return nullptr;
    }
    const auto count = static_cast<int>(found->second.size());
    // The second remainder brings negative frames into range: with 3 frames, -1 gives (-1 + 3) % 3
    // = 2, and 4 gives (1 + 3) % 3 = 1.
    return &found->second[static_cast<std::size_t>((frame % count + count) % count)];
}

SdlTextures::Picture SdlTextures::Make(SDL_Renderer* renderer, const PixelArt& art, int frame) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, with rows of width * 4
    // bytes.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, art.width, art.height);
    if (texture == nullptr) {
        Log::Error("cannot make the texture '" + art.name + "': " + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, art.frame(frame), art.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const PixelArt::Rgba* pixels = art.frame(frame);
    bool opaque = std::all_of(pixels, pixels + art.width * art.height,
                              [](const PixelArt::Rgba& p) { return p.a == 255; });
    return {texture, opaque, &art, frame};
}

}  // namespace engine
