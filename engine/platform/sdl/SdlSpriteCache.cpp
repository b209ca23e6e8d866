#include "engine/platform/sdl/SdlSpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/sdl/ColorByte.h"
#include "engine/render/PixelArt.h"

namespace engine {

namespace {

// A prepared picture not drawn for this many frames is put away.
constexpr long kKeptFrames = 120;
// Larger pictures are copied the slow way rather than kept: they are rare, and memory is not.
constexpr int kMostPixels = 128 * 1024;

std::uint32_t Packed(Color c) {
    return static_cast<std::uint32_t>(ColorByte(c.r)) << 24 |
           static_cast<std::uint32_t>(ColorByte(c.g)) << 16 |
           static_cast<std::uint32_t>(ColorByte(c.b)) << 8 | ColorByte(c.a);
}

// The source pixel whose centre is nearest the centre of target pixel `i` of `count`.
int Nearest(int i, int count, int sourceCount) {
    return static_cast<int>((2 * static_cast<long>(i) + 1) * sourceCount / (2L * count));
}

// `pixel` blended over the opaque `under` as SDL blends: by the pixel's alpha, in 0-255 steps.
std::uint32_t LaidOver(std::uint32_t pixel, std::uint32_t under) {
    std::uint32_t a = pixel >> 24;
    std::uint32_t mixed = 0xff000000u;
    for (int shift : {16, 8, 0}) {
        std::uint32_t p = pixel >> shift & 0xff;
        std::uint32_t u = under >> (shift + 8) & 0xff;
        mixed |= (p * a + u * (255 - a)) / 255 << shift;
    }
    return mixed;
}

// Row `y` of pixels laid out `pitch` bytes apart.
std::uint32_t* Row(void* pixels, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
}

}  // namespace

std::size_t SdlSpriteCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.art);
    for (std::size_t part :
         {static_cast<std::size_t>(k.frame), static_cast<std::size_t>(k.width),
          static_cast<std::size_t>(k.height), static_cast<std::size_t>(k.rgba),
          static_cast<std::size_t>(k.flips), static_cast<std::size_t>(k.under)}) {
        h = h * 1000003u ^ part;
    }
    return h;
}

SdlSpriteCache::~SdlSpriteCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.prepared.texture != nullptr) {
            SDL_DestroyTexture(entry.prepared.texture);
        }
    }
}

SdlSpriteCache::Prepared SdlSpriteCache::Find(const Look& look) {
    if (look.width <= 0 || look.height <= 0 || look.width * look.height > kMostPixels) {
        return {};
    }
    Key key{look.art,
            look.frame,
            look.width,
            look.height,
            Packed(look.color),
            (look.flipX ? 1 : 0) | (look.flipY ? 2 : 0),
            look.under.a > 0 ? Packed(look.under) : 0};
    auto [found, first] = entries_.try_emplace(key);
    Entry& entry = found->second;
    // Drawn the frame before as well: the same look again, worth preparing. At the picture's own
    // size it costs no more than one slow copy, so it is prepared at first sight.
    bool ownSize = look.width == look.art->width && look.height == look.art->height;
    bool again = !first && entry.lastDrawn == frame_ - 1;
    if (entry.prepared.texture == nullptr && (ownSize || again || look.lasting)) {
        entry.prepared = Prepare(look);
        entry.lasting = look.lasting;
    }
    entry.lastDrawn = frame_;
    return entry.prepared;
}

void SdlSpriteCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        SDL_Texture* texture = it->second.prepared.texture;
        bool kept = texture != nullptr && !it->second.lasting;
        bool stale =
            kept ? frame_ - it->second.lastDrawn >= kKeptFrames : it->second.lastDrawn < frame_;
        if (stale) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

// The texture of a lasting look of the same size and kind not drawn in this frame: the look that
// came before this one, made again in its memory rather than in new memory.
SDL_Texture* SdlSpriteCache::TakeLeftBehind(const Look& look, bool opaque) {
    for (auto& [key, entry] : entries_) {
        Prepared& old = entry.prepared;
        if (entry.lasting && entry.lastDrawn < frame_ && old.texture != nullptr &&
            old.opaque == opaque && key.width == look.width && key.height == look.height) {
            return std::exchange(old.texture, nullptr);
        }
    }
    return nullptr;
}

// Scaled by the nearest pixel and tinted as SDL's own copies do: each channel times the tint's,
// over 255.
SdlSpriteCache::Prepared SdlSpriteCache::Prepare(const Look& look) {
    const PixelArt& art = *look.art;
    const PixelArt::Rgba* source = art.frame(look.frame);
    std::uint32_t tint = Packed(look.color);
    const std::uint32_t mr = tint >> 24;
    const std::uint32_t mg = tint >> 16 & 0xff;
    const std::uint32_t mb = tint >> 8 & 0xff;
    const std::uint32_t ma = tint & 0xff;
    // Each pixel of the art worked out once, however many times it is drawn.
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(art.width * art.height));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const PixelArt::Rgba& p = source[i];
        colours[i] = p.a * ma / 255 << 24 | (p.r * mr / 255) << 16 | (p.g * mg / 255) << 8 |
                     (p.b * mb / 255);
    }
    bool laidOver = look.under.a > 0;
    if (laidOver) {
        std::uint32_t under = Packed(look.under);
        for (std::uint32_t& colour : colours) {
            colour = LaidOver(colour, under);
        }
    }
    std::vector<int> columns(static_cast<std::size_t>(look.width));
    for (int x = 0; x < look.width; ++x) {
        columns[static_cast<std::size_t>(x)] =
            Nearest(look.flipX ? look.width - 1 - x : x, look.width, art.width);
    }
    // Judged on the art: a clear pixel the scaling leaves out at most costs a blended copy.
    bool opaque = std::all_of(colours.begin(), colours.end(),
                              [](std::uint32_t colour) { return colour >> 24 == 255; });
    // An opaque picture in the window's own format (the same bytes, the alpha unread) is copied
    // straight, where one with an alpha channel is converted pixel by pixel. The picture is
    // written straight into the texture's own pixels: a copy made first would be one more
    // picture's worth of memory.
    SDL_Texture* texture = look.lasting ? TakeLeftBehind(look, opaque) : nullptr;
    if (texture == nullptr) {
        texture =
            SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STREAMING, look.width, look.height);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        return {};
    }
    for (int y = 0; y < look.height; ++y) {
        int sy = Nearest(look.flipY ? look.height - 1 - y : y, look.height, art.height);
        const std::uint32_t* row = colours.data() + static_cast<std::ptrdiff_t>(sy) * art.width;
        std::uint32_t* out = Row(pixels, pitch, y);
        for (int x = 0; x < look.width; ++x) {
            out[x] = row[columns[static_cast<std::size_t>(x)]];
        }
    }
    SDL_UnlockTexture(texture);
    return {texture, opaque, ++made_};
}

}  // namespace engine
