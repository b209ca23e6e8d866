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
        std::vector<SDL_Texture*> frames;
        for (int frame = 0; frame < art.frames(); ++frame) {
            if (SDL_Texture* t = Make(renderer, art, frame)) {
                frames.push_back(t);
            }
        }
        if (!frames.empty()) {
            textures_[name] = std::move(frames);
        }
    }
    PixelArt white{"white", 1, 1, {{255, 255, 255, 255}}};
    white_ = Make(renderer, white, 0);
}

SdlTextures::~SdlTextures() {
    for (auto& [name, frames] : textures_) {
        for (SDL_Texture* texture : frames) {
            SDL_DestroyTexture(texture);
        }
    }
    SDL_DestroyTexture(white_);
}

SDL_Texture* SdlTextures::Find(const std::string& name, int frame) const {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        return nullptr;
    }
    const auto count = static_cast<int>(found->second.size());
    return found->second[static_cast<std::size_t>((frame % count + count) % count)];
}

SDL_Texture* SdlTextures::Make(SDL_Renderer* renderer, const PixelArt& art, int frame) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, art.width, art.height);
    if (texture == nullptr) {
        Log::Error("cannot make the texture '" + art.name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, art.frame(frame), art.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace engine
