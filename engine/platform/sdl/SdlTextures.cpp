#include "engine/platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Vector.h"
#include "engine/render/PixelArtLibrary.h"

namespace engine {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

}  // namespace

void SdlTextures::Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

SdlTextures::SdlTextures(SDL_Renderer* renderer, const PixelArtLibrary& pictures) {
    for (const auto& [name, art] : pictures.all()) {
        if (SDL_Texture* t = Make(renderer, art)) {
            textures_[name] = t;
        }
    }
    PixelArt white{"white", 1, 1, {{255, 255, 255, 255}}};
    white_ = Make(renderer, white);
}

SdlTextures::~SdlTextures() {
    for (auto& [name, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyTexture(white_);
}

SDL_Texture* SdlTextures::Find(const std::string& name) const {
    auto found = textures_.find(name);
    return found != textures_.end() ? found->second : nullptr;
}

SDL_Texture* SdlTextures::Make(SDL_Renderer* renderer, const PixelArt& art) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, art.width, art.height);
    if (texture == nullptr) {
        Log::Error("cannot make the texture '" + art.name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, art.pixels.data(), art.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace engine
