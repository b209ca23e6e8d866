/*
 * Renders strings with SDL_ttf and keeps the textures between frames. Get finds or remakes the
 * entry of a key, and Coloured may then give that entry a second texture with the colour already
 * in it. Sweep drops entries nobody asked for and advances the frame count that Coloured compares
 * against, so it has to run once a frame. Entries own their textures and surface, which Forget
 * releases before an entry is remade or erased.
 */
#include "engine/platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/ColorByte.h"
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

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontFile, bool prepareColours)
    : renderer_(renderer), fontFile_(std::move(fontFile)), prepareColours_(prepareColours) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf failed: ") + TTF_GetError());
    }
}

// The textures have to go while their renderer still exists, and the fonts before TTF_Quit.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) {
        Forget(entry);
    }
    for (auto& [size, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

SdlTextCache::Entry* SdlTextCache::Get(std::uint64_t key, const std::string& text, int pixelSize,
                                       TextAlign align) {
    // The first request for a key creates an empty entry. It is marked as used even if no texture
    // comes of it, so the next sweep keeps it.
    Entry& entry = entries_[key];
    entry.used = true;
    // A missing texture counts as a change, so a failed rendering is tried again at the next call.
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
    Forget(entry);
    TTF_Font* font = Font(entry.pixelSize);
    if (entry.text.empty() || font == nullptr) {
        return;
    }
    // Entries of one size share the font, so the alignment left by the previous text must be
    // replaced before each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(entry.align));
    // A wrap width of 0 breaks lines only at the newlines in the text.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        return;
    }
    entry.version = ++versions_;
    entry.width = surface->w;
    entry.height = surface->h;
    // Colouring reads the pixels as 32-bit ARGB, so only a surface in that format is kept, owned
    // by the entry until Forget. Otherwise it is freed at once and Coloured answers nullptr.
    if (prepareColours_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        entry.texture = Readable(surface->pixels, surface->pitch, surface->w, surface->h);
        entry.pixels = surface;
    } else {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
}

void SdlTextCache::Forget(Entry& entry) {
    DestroyTexture(entry.texture);
    DestroyTexture(entry.coloured);
    if (entry.pixels != nullptr) {
        SDL_FreeSurface(entry.pixels);
    }
    entry.texture = entry.coloured = nullptr;
    entry.pixels = nullptr;
    entry.lastFrame = -1;
}

SDL_Texture* SdlTextCache::Coloured(Entry& entry, Color color) {
    if (entry.pixels == nullptr) {
        return nullptr;
    }
    std::uint32_t rgb = static_cast<std::uint32_t>(ColorByte(color.r)) << 16 |
                        static_cast<std::uint32_t>(ColorByte(color.g)) << 8 | ColorByte(color.b);
    // A text that turns red in frame 7 gets nullptr then and its red texture in frame 8. One that
    // changes colour every frame stays with the tinted white texture, which spares making a new
    // one each time.
    bool steady = entry.lastRgb == rgb && entry.lastFrame == frame_ - 1;
    entry.lastRgb = rgb;
    entry.lastFrame = frame_;
    if (entry.coloured != nullptr && entry.colouredRgb == rgb) {
        return entry.coloured;
    }
    if (!steady) {
        return nullptr;
    }
    DestroyTexture(entry.coloured);
    entry.coloured = MakeColoured(*entry.pixels, rgb);
    entry.colouredVersion = ++versions_;
    entry.colouredRgb = rgb;
    return entry.coloured;
}

// The white text's coverage, kept as alpha, under the colour.
SDL_Texture* SdlTextCache::MakeColoured(const SDL_Surface& white, std::uint32_t rgb) const {
    // The result is packed at 4 bytes a pixel, while the surface's rows may be padded, hence the
    // step by its pitch.
    std::vector<Uint32> pixels(static_cast<std::size_t>(white.w * white.h));
    for (int y = 0; y < white.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(white.pixels) +
                                                          y * white.pitch);
        for (int x = 0; x < white.w; ++x) {
            // A half-covered white pixel 0x80ffffff with rgb 0xff8000 becomes 0x80ff8000.
            pixels[static_cast<std::size_t>(y * white.w + x)] = (row[x] & 0xff000000u) | rgb;
        }
    }
    return Readable(pixels.data(), white.w * 4, white.w, white.h);
}

// Streaming, so that the software renderer's scaled copies can read it (see StraightCopy.h).
SDL_Texture* SdlTextCache::Readable(const void* pixels, int pitch, int width, int height) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, pixels, pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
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
    // A failure is stored as nullptr too, so a size that cannot be opened is not tried again at
    // every call.
    fonts_[pixelSize] = font;
    return font;
}

void SdlTextCache::Sweep() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry that was asked for only loses its mark here; without another Get it goes at the
        // next sweep, and pointers to it become invalid.
        if (!it->second.used) {
            Forget(it->second);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
