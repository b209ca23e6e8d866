#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class DamageRegion;

// One frame's drawing, written down before it is done: plain rectangles and tinted copies of
// textures, in order. A frame whose list is the same as the last one's would draw the same
// picture, so it need not be drawn at all: a still menu then costs next to nothing. Where the
// window keeps its pixels between frames, only where two lists differ is drawn again: in play a
// few small things move over a large still picture.
class SdlDrawList {
public:
    void Clear() {
        commands_.clear();
        coveredRows_.clear();
    }
    bool empty() const { return commands_.empty(); }
    // A plain rectangle, without blending at full strength.
    void Fill(const SDL_Rect& at, Color color);
    // `texture` (or `source` of it) over `at`, tinted; without blending where `opaque` and at
    // full strength. `version` tells apart pictures made again in the same texture memory.
    void Copy(SDL_Texture* texture, const SDL_Rect& at, Color tint, bool opaque,
              std::uint64_t version = 0, const SDL_Rect* source = nullptr);
    // The one row `source` of `texture` copied to each row of `at`, as wide as it: a band of
    // a picture stretched downwards, without the software renderer's per-pixel stretch.
    void CopyRows(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& at, bool opaque,
                  std::uint64_t version);
    // `texture` over `at`, its tinted colour added to what is already drawn: a glow.
    void CopyAdded(SDL_Texture* texture, const SDL_Rect& at, Color tint);
    // Turned by `degrees` clockwise about its centre and flipped as SDL's flip bits say.
    void CopyTurned(SDL_Texture* texture, const SDL_FRect& at, float degrees, int flip, Color tint,
                    bool opaque);

    // Finds the rows of `view` that an opaque command covers from side to side: there the
    // background never shows, and drawing it would be wasted.
    void FindCoveredRows(const SDL_Rect& view);
    // Fills `area` with `colour`, but on the covered rows.
    void FillUncovered(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color colour) const;

    // `pixels`, where given, is the surface the software renderer draws in: opaque bands of
    // rows are then copied into it straight.
    void Draw(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr) const;
    // Only within `damage`, sealed: its rectangles filled with `background` (but on the covered
    // rows), then drawn over by what reaches into them, in order.
    void Draw(SDL_Renderer* renderer, const DamageRegion& damage, SDL_Color background,
              SDL_Surface* pixels = nullptr) const;

    // Marks in `damage` where this list's picture may differ from the one `before` drew on the
    // same background: the reach of every command of either list that the other lacks, or has
    // out of order.
    void AddChangesFrom(const SdlDrawList& before, DamageRegion& damage) const;
    // Grows `damage` until it holds whole every command that reaches into it and would come out
    // otherwise when cut (scaled and turned copies): drawn within the damage, every pixel is
    // then what the whole list would draw there.
    void HoldWholeWhatCutsWouldChange(DamageRegion& damage) const;

    bool operator==(const SdlDrawList& other) const { return commands_ == other.commands_; }

private:
    struct Command {
        // None for a plain rectangle.
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool wholeTexture = true;
        SDL_Rect source{};
        SDL_Rect at{};
        bool rows = false;  // `source` is one row, copied to each row of `at`
        bool turned = false;
        SDL_FRect turnedAt{};
        float degrees = 0;
        int flip = 0;
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        Uint8 a = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        // Worked out once the command is written down.
        std::size_t hash = 0;
        SDL_Rect reach{};  // the pixels it may write
        bool sameWhenCut = true;

        bool operator==(const Command& other) const;
        // Within `clip`, which the renderer's clip is set to.
        void DrawOn(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_Rect& clip) const;
    };

    void Push(Command c);

    std::vector<Command> commands_;
    SDL_Rect coveredView_{};
    std::vector<bool> coveredRows_;  // of coveredView_, from its top
    // Kept from one pairing to the next, for their memory.
    mutable std::vector<bool> paired_;
    mutable std::vector<std::pair<std::size_t, std::size_t>> byHash_;  // (hash, index)
};

}  // namespace engine
