#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct PixelArt;

// For SDL's software renderer, which scales and tints a picture pixel by pixel on every copy:
// pictures scaled once to the pixel size they are drawn at, tinted and flipped, so that a frame
// copies them as they are. What changes from frame to frame (a fade, a growing burst) is not
// worth preparing: a picture is prepared the second frame in a row it is drawn the same way,
// and put away once it has not been drawn for a while.
class SdlSpriteCache {
public:
    struct Look {
        const PixelArt* art = nullptr;
        int frame = 0;
        int width = 0;
        int height = 0;
        Color color;
        bool flipX = false;
        bool flipY = false;
        // An opaque colour the picture is laid over once and for all, so that it is copied
        // without blending; none while transparent.
        Color under{0, 0, 0, 0};
        // Large and drawn every frame, in looks that follow each other (the gas cloud's slowly
        // changing tint): prepared at first sight, as one slow copy would cost more, and put
        // away as soon as a frame goes without it, as its look does not come back.
        bool lasting = false;
    };

    explicit SdlSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;
    ~SdlSpriteCache();

    struct Prepared {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        // Tells apart looks made one after another in the same texture.
        std::uint64_t version = 0;
    };

    // The prepared picture, to be copied at its own size; no texture when it is not prepared
    // (yet).
    Prepared Find(const Look& look);
    // Counts the frame and puts away what has not been drawn for a while.
    void EndFrame();

private:
    struct Key {
        const PixelArt* art;
        int frame;
        int width;
        int height;
        std::uint32_t rgba;
        int flips;
        std::uint32_t under;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Prepared prepared;
        long lastDrawn = 0;
        bool lasting = false;
    };

    Prepared Prepare(const Look& look);
    SDL_Texture* TakeLeftBehind(const Look& look, bool opaque);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    long frame_ = 1;
    std::uint64_t made_ = 0;
};

}  // namespace engine
