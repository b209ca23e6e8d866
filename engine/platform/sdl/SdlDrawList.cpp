/*
 * Keeps a frame's drawing as a list of commands, compares two such lists, and replays one on a
 * renderer. Fill and the copying calls build a command and hand it to Push, which works out its
 * hash, the pixels it may write and whether a clip would change its look. A partial redraw runs in
 * steps: AddChangesFrom marks where two lists differ, HoldWholeWhatCutsWouldChange widens that,
 * and the second Draw repaints only there. FindCoveredRows has to run on the finished list before
 * that Draw, as its rows decide where the background is left out; Clear forgets them.
 */
#include "engine/platform/sdl/SdlDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/platform/sdl/ColorByte.h"
#include "engine/platform/sdl/DamageRegion.h"
#include "engine/platform/sdl/StraightCopy.h"

namespace engine {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The old seed is shifted into each step, so the order of the values counts: the same ones mixed
// in another order give another hash.
void Mix(std::size_t& seed, std::uint64_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::uint64_t Bits(float value) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Each field keeps its low 16 bits, so {1, 2, 3, 4} becomes 0x0001000200030004. Going through
// uint16_t first stops a negative x from spreading its sign bits over the neighbours. Coordinates
// 65536 apart hash alike, which Command's operator== sorts out.
std::uint64_t Packed(const SDL_Rect& r) {
    return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.x)) << 48) ^
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.y)) << 32) ^
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.w)) << 16) ^
           static_cast<std::uint16_t>(r.h);
}

// SDL's rotation rounds its edges its own way: a pixel more all round.
constexpr int kTurnedMargin = 1;

// The circle through the corners holds the rectangle at whatever angle, so the angle is not
// needed. For {10, 10, 30, 40} the radius is 25 about (25, 30), which with the margin gives {-1,
// 4, 52, 52}.
SDL_Rect TurnedReach(const SDL_FRect& at) {
    float radius = std::hypot(at.w, at.h) / 2;
    float cx = at.x + at.w / 2;
    float cy = at.y + at.h / 2;
    int left = static_cast<int>(std::floor(cx - radius)) - kTurnedMargin;
    int top = static_cast<int>(std::floor(cy - radius)) - kTurnedMargin;
    int right = static_cast<int>(std::ceil(cx + radius)) + kTurnedMargin;
    int bottom = static_cast<int>(std::ceil(cy + radius)) + kTurnedMargin;
    return {left, top, right - left, bottom - top};
}

}  // namespace

// The hash comes first as a cheap way to tell commands apart; the fields must still be compared,
// since `rows` and `flip` are not in it. A field the command does not use is passed over: `source`
// for a whole texture, `at` for a turned one.
bool SdlDrawList::Command::operator==(const Command& o) const {
    return hash == o.hash && texture == o.texture && version == o.version &&
           wholeTexture == o.wholeTexture && (wholeTexture || Same(source, o.source)) &&
           rows == o.rows && turned == o.turned &&
           (turned ? Same(turnedAt, o.turnedAt) && degrees == o.degrees && flip == o.flip
                   : Same(at, o.at)) &&
           r == o.r && g == o.g && b == o.b && a == o.a && blend == o.blend;
}

// The derived fields are worked out here from the others, so a command must be complete before it
// is pushed; changing it later would leave its hash and reach stale.
void SdlDrawList::Push(Command c) {
    std::size_t seed = 0;
    Mix(seed, reinterpret_cast<std::uintptr_t>(c.texture));
    Mix(seed, c.version);
    // What operator== passes over must stay out of the hash too, or equal commands would hash
    // apart.
    Mix(seed, c.wholeTexture ? 0 : Packed(c.source));
    // The turned size is left out of the hash; operator== still compares it.
    Mix(seed, c.turned ? (Bits(c.turnedAt.x) << 32 | Bits(c.turnedAt.y)) ^ Bits(c.degrees)
                       : Packed(c.at));
    Mix(seed, (std::uint64_t{c.r} << 24 | std::uint64_t{c.g} << 16 | std::uint64_t{c.b} << 8 |
               std::uint64_t{c.a}) ^
                  (static_cast<std::uint64_t>(c.blend) << 32));
    c.hash = seed;
    c.reach = c.turned ? TurnedReach(c.turnedAt) : c.at;
    if (c.texture != nullptr) {
        int w = c.source.w;
        int h = c.source.h;
        // A whole-texture command has an empty `source`, so the size to compare with `at` comes
        // from the texture. A 64x64 picture over 64x64 may be cut; over 128x64 it is scaled and
        // may not. For rows the height is no matter, as each row is copied by itself.
        if (c.wholeTexture) {
            SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
        }
        // A scaled copy samples its picture from where the clip cuts it; a turned one is made
        // whole, then cut, but SDL gives no word on that.
        c.sameWhenCut = !c.turned && w == c.at.w && (c.rows || h == c.at.h);
    }
    commands_.push_back(c);
}

void SdlDrawList::Fill(const SDL_Rect& at, Color color) {
    Command c;
    c.at = at;
    c.r = ColorByte(color.r);
    c.g = ColorByte(color.g);
    c.b = ColorByte(color.b);
    c.a = ColorByte(color.a);
    // Full alpha needs no blending, and only unblended commands count in FindCoveredRows.
    c.blend = c.a != 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    Push(c);
}

namespace {

// Command is private to SdlDrawList, so this free function cannot name it; the member functions
// pass it in as the template argument.
template <typename Command>
Command Copying(SDL_Texture* texture, const SDL_Rect& at, Color tint, bool opaque,
                std::uint64_t version, const SDL_Rect* source) {
    Command c;
    c.texture = texture;
    c.version = version;
    c.wholeTexture = source == nullptr;
    if (source != nullptr) {
        c.source = *source;
    }
    c.at = at;
    c.r = ColorByte(tint.r);
    c.g = ColorByte(tint.g);
    c.b = ColorByte(tint.b);
    c.a = ColorByte(tint.a);
    c.blend = !opaque || c.a != 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    return c;
}

}  // namespace

void SdlDrawList::Copy(SDL_Texture* texture, const SDL_Rect& at, Color tint, bool opaque,
                       std::uint64_t version, const SDL_Rect* source) {
    Push(Copying<Command>(texture, at, tint, opaque, version, source));
}

void SdlDrawList::CopyRows(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& at,
                           bool opaque, std::uint64_t version) {
    Command c = Copying<Command>(texture, at, {1, 1, 1, 1}, opaque, version, &source);
    // Set before Push, which would otherwise take the differing heights for scaling and forbid
    // cutting.
    c.rows = true;
    Push(c);
}

void SdlDrawList::CopyAdded(SDL_Texture* texture, const SDL_Rect& at, Color tint) {
    Command c = Copying<Command>(texture, at, tint, false, 0, nullptr);
    // Replaces the blend mode Copying chose. An added glow shows what lies under it, so it must
    // not count as covering.
    c.blend = SDL_BLENDMODE_ADD;
    Push(c);
}

void SdlDrawList::CopyTurned(SDL_Texture* texture, const SDL_FRect& at, float degrees, int flip,
                             Color tint, bool opaque) {
    // `at` stays empty: a turned copy keeps its place in `turnedAt`, from which Push takes the
    // reach.
    Command c = Copying<Command>(texture, {}, tint, opaque, 0, nullptr);
    c.turned = true;
    c.turnedAt = at;
    c.degrees = degrees;
    c.flip = flip;
    Push(c);
}

void SdlDrawList::Command::DrawOn(SDL_Renderer* renderer, SDL_Surface* pixels,
                                  const SDL_Rect& clip) const {
    if (texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRect(renderer, &at);
        return;
    }
    // When CopyRowsStraight returns false, the rows are drawn through SDL below.
    if (rows && blend == SDL_BLENDMODE_NONE && pixels != nullptr &&
        CopyRowsStraight(renderer, *pixels, texture, source, at, clip)) {
        return;
    }
    // SDL keeps these settings with the texture, so they are set for each copy, or the tint of an
    // earlier command would carry over.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    const SDL_Rect* part = wholeTexture ? nullptr : &source;
    if (rows) {
        // Only rows inside the clip are copied: with `at` from row 10 to 109 and a clip from 40 to
        // 59, that is 20 copies instead of 100. Without overlap the loop does not run.
        int top = std::max(at.y, clip.y);
        int bottom = std::min(at.y + at.h, clip.y + clip.h);
        for (int y = top; y < bottom; ++y) {
            SDL_Rect row{at.x, y, at.w, 1};
            SDL_RenderCopy(renderer, texture, part, &row);
        }
    } else if (turned) {
        SDL_RenderCopyExF(renderer, texture, part, &turnedAt, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    } else if (sameWhenCut || blend != SDL_BLENDMODE_BLEND || pixels == nullptr ||
               !CopyScaledStraight(renderer, *pixels, texture, part, at, clip, {r, g, b, a})) {
        // Reached by unscaled copies, by those not using plain blending, when there is no surface,
        // and when CopyScaledStraight returns false. The condition's order keeps that call to
        // scaled, blended copies with a surface.
        SDL_RenderCopy(renderer, texture, part, &at);
    }
}

// One command must span the whole width by itself; two halves side by side do not count. With a
// view from row 50 to 149, an opaque command from row 40 to 69 marks rows 0 to 19, counted from
// the view's top.
void SdlDrawList::FindCoveredRows(const SDL_Rect& view) {
    coveredView_ = view;
    coveredRows_.assign(static_cast<std::size_t>(std::max(view.h, 0)), false);
    for (const Command& c : commands_) {
        // Turned, a picture leaves its corners; blended, it lets through what is under it.
        if (c.blend != SDL_BLENDMODE_NONE || c.turned || c.reach.x > view.x ||
            c.reach.x + c.reach.w < view.x + view.w) {
            continue;
        }
        int top = std::max(c.reach.y, view.y) - view.y;
        int bottom = std::min(c.reach.y + c.reach.h, view.y + view.h) - view.y;
        for (int row = top; row < bottom; ++row) {
            coveredRows_[static_cast<std::size_t>(row)] = true;
        }
    }
}

// Neighbouring uncovered rows are joined into one band: in an area of rows 0 to 9 with 3 to 5
// covered, it fills 0 to 2 and 6 to 9. Rows outside the view given to FindCoveredRows count as
// uncovered. The colour's own alpha is ignored.
void SdlDrawList::FillUncovered(SDL_Renderer* renderer, const SDL_Rect& area,
                                SDL_Color colour) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    auto covered = [&](int y) {
        int row = y - coveredView_.y;
        return row >= 0 && row < static_cast<int>(coveredRows_.size()) &&
               coveredRows_[static_cast<std::size_t>(row)];
    };
    for (int y = area.y; y < area.y + area.h;) {
        if (covered(y)) {
            ++y;
            continue;
        }
        int top = y;
        while (y < area.y + area.h && !covered(y)) {
            ++y;
        }
        SDL_Rect band{area.x, top, area.w, y - top};
        SDL_RenderFillRect(renderer, &band);
    }
}

namespace {

// The renderer's clip, or its whole output when it has none.
SDL_Rect ClipOf(SDL_Renderer* renderer) {
    // Zeroed because the output size fills in only the width and height.
    SDL_Rect clip{};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &clip);
    } else {
        SDL_GetRendererOutputSize(renderer, &clip.w, &clip.h);
    }
    return clip;
}

}  // namespace

void SdlDrawList::Draw(SDL_Renderer* renderer, SDL_Surface* pixels) const {
    const SDL_Rect clip = ClipOf(renderer);
    for (const Command& c : commands_) {
        c.DrawOn(renderer, pixels, clip);
    }
}

void SdlDrawList::Draw(SDL_Renderer* renderer, const DamageRegion& damage, SDL_Color background,
                       SDL_Surface* pixels) const {
    const std::vector<SDL_Rect>& rects = damage.rects();
    // A clip left by the caller would cut the background fills. It is not restored: the renderer
    // ends without a clip.
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const SDL_Rect& r : rects) {
        FillUncovered(renderer, r, background);
    }
    // The rectangles never overlap, so each pixel still sees the commands in their order. One
    // that must not be cut lies wholly in the damage: its own reach is its clip.
    for (const Command& c : commands_) {
        if (!damage.Touches(c.reach)) {
            continue;
        }
        if (!c.sameWhenCut) {
            SDL_Rect clip;
            // A reach may pass the view's edge, as a turned copy's does near a border.
            SDL_IntersectRect(&c.reach, &damage.view(), &clip);
            SDL_RenderSetClipRect(renderer, &clip);
            c.DrawOn(renderer, pixels, clip);
            continue;
        }
        // The command is repeated for each rectangle it meets, clipped to it, so pixels outside
        // the damage stay as they are.
        damage.ForEachRectMeeting(c.reach, [&](const SDL_Rect& r) {
            SDL_RenderSetClipRect(renderer, &r);
            c.DrawOn(renderer, pixels, r);
        });
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Commands are paired in order, each with the first equal one of `before` after the last pair:
// mostly the very next one, else found by its hash. Paired commands draw the same pixels in the
// same order in both pictures, so outside the reach of the unpaired ones the two are the same.
void SdlDrawList::AddChangesFrom(const SdlDrawList& before, DamageRegion& damage) const {
    const std::vector<Command>& old = before.commands_;
    std::vector<bool>& paired = paired_;
    paired.assign(old.size(), false);
    auto& byHash = byHash_;  // (hash, index in `old`)
    byHash.clear();
    std::size_t next = 0;  // `old`'s commands before it can no longer be paired
    for (const Command& c : commands_) {
        // From A B C D to A C D: A pairs at once, C is found by its hash at index 2, D is again
        // the next one, and only B's reach is damaged.
        if (next < old.size() && old[next] == c) {
            paired[next++] = true;
            continue;
        }
        // Built at the first mismatch, so two equal lists never pay for the sorting.
        if (byHash.empty()) {
            for (std::size_t i = 0; i < old.size(); ++i) {
                byHash.emplace_back(old[i].hash, i);
            }
            std::sort(byHash.begin(), byHash.end());
        }
        // Entries are sorted by hash, then index, so this lands on the first one with the hash
        // that is not before `next`. The loop after it steps over commands that merely share the
        // hash.
        auto it = std::lower_bound(byHash.begin(), byHash.end(), std::make_pair(c.hash, next));
        while (it != byHash.end() && it->first == c.hash && !(old[it->second] == c)) {
            ++it;
        }
        if (it == byHash.end() || it->first != c.hash) {
            damage.Add(c.reach);
            continue;
        }
        paired[it->second] = true;
        // Moving past the pair keeps the order. From A B to B A, B pairs with index 1, the old A
        // is then out of bounds, and both A's are damaged.
        next = it->second + 1;
    }
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (!paired[i]) {
            damage.Add(old[i].reach);
        }
    }
}

// Call it after the changes are added and before drawing. Draw paints a command that must not be
// cut over its whole reach within the view, so a part outside the damage would land on pixels
// whose background was not filled again.
void SdlDrawList::HoldWholeWhatCutsWouldChange(DamageRegion& damage) const {
    // Each growth may reach further ones: look again until none is cut.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Command& c : commands_) {
            if (!c.sameWhenCut && damage.Touches(c.reach) && !damage.Holds(c.reach)) {
                damage.Add(c.reach);
                grew = true;
            }
        }
    }
}

}  // namespace engine
