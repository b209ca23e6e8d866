#include "engine/platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

void DestroyTexture(SDL_Texture* texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf failed: ") + TTF_GetError());
    }
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) {
        DestroyTexture(entry.texture);
    }
    for (auto& [size, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

const SdlTextCache::Entry* SdlTextCache::Get(std::uint64_t key, const std::string& text,
                                             int pixelSize, TextAlign align) {
    Entry& entry = entries_[key];
    entry.used = true;
    if (entry.text != text || entry.pixelSize != pixelSize || entry.align != align ||
        entry.texture == nullptr) {
        entry.text = text;
        entry.pixelSize = pixelSize;
        entry.align = align;
        Make(entry);
    }
    return entry.texture != nullptr ? &entry : nullptr;
}

void SdlTextCache::Make(Entry& entry) {
    DestroyTexture(entry.texture);
    entry.texture = nullptr;
    TTF_Font* font = Font(entry.pixelSize);
    if (entry.text.empty() || font == nullptr) {
        return;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(entry.align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        return;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
}

TTF_Font* SdlTextCache::Font(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (font == nullptr && !fontErrorLogged_) {
        Log::Error("cannot open the font '" + fontFile_ + "': " + TTF_GetError());
        fontErrorLogged_ = true;
    }
    fonts_[pixelSize] = font;
    return font;
}

void SdlTextCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
