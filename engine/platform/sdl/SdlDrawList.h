#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// One frame's drawing, written down before it is done: plain rectangles and tinted copies of
// textures, in order. A frame whose list is the same as the last one's would draw the same
// picture, so it need not be drawn at all: a still menu then costs next to nothing.
class SdlDrawList {
public:
    void Clear() { commands_.clear(); }
    bool empty() const { return commands_.empty(); }
    // A plain rectangle, without blending at full strength.
    void Fill(const SDL_Rect& at, Color color);
    // `texture` (or `source` of it) over `at`, tinted; without blending where `opaque` and at
    // full strength. `version` tells apart pictures made again in the same texture memory.
    void Copy(SDL_Texture* texture, const SDL_Rect& at, Color tint, bool opaque,
              std::uint64_t version = 0, const SDL_Rect* source = nullptr);
    // `texture` over `at`, its tinted colour added to what is already drawn: a glow.
    void CopyAdded(SDL_Texture* texture, const SDL_Rect& at, Color tint);
    // Turned by `degrees` clockwise about its centre and flipped as SDL's flip bits say.
    void CopyTurned(SDL_Texture* texture, const SDL_FRect& at, float degrees, int flip, Color tint,
                    bool opaque);

    void Draw(SDL_Renderer* renderer) const;
    bool operator==(const SdlDrawList& other) const { return commands_ == other.commands_; }

private:
    struct Command {
        // None for a plain rectangle.
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool wholeTexture = true;
        SDL_Rect source{};
        SDL_Rect at{};
        bool turned = false;
        SDL_FRect turnedAt{};
        float degrees = 0;
        int flip = 0;
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        Uint8 a = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        bool operator==(const Command& other) const;
    };

    std::vector<Command> commands_;
};

}  // namespace engine
