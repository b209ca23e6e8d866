#include "engine/platform/sdl/SdlDrawList.h"

#include <cmath>

#include "engine/platform/sdl/ColorByte.h"

namespace engine {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool SdlDrawList::Command::operator==(const Command& o) const {
    return texture == o.texture && version == o.version && wholeTexture == o.wholeTexture &&
           (wholeTexture || Same(source, o.source)) && turned == o.turned &&
           (turned ? Same(turnedAt, o.turnedAt) && degrees == o.degrees && flip == o.flip
                   : Same(at, o.at)) &&
           r == o.r && g == o.g && b == o.b && a == o.a && blend == o.blend;
}

void SdlDrawList::Fill(const SDL_Rect& at, Color color) {
    Command c;
    c.at = at;
    c.r = ColorByte(color.r);
    c.g = ColorByte(color.g);
    c.b = ColorByte(color.b);
    c.a = ColorByte(color.a);
    c.blend = c.a != 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    commands_.push_back(c);
}

void SdlDrawList::Copy(SDL_Texture* texture, const SDL_Rect& at, Color tint, bool opaque,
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
    commands_.push_back(c);
}

void SdlDrawList::CopyAdded(SDL_Texture* texture, const SDL_Rect& at, Color tint) {
    Copy(texture, at, tint, false);
    commands_.back().blend = SDL_BLENDMODE_ADD;
}

void SdlDrawList::CopyTurned(SDL_Texture* texture, const SDL_FRect& at, float degrees, int flip,
                             Color tint, bool opaque) {
    Copy(texture, {}, tint, opaque);
    Command& c = commands_.back();
    c.turned = true;
    c.turnedAt = at;
    c.degrees = degrees;
    c.flip = flip;
}

void SdlDrawList::Draw(SDL_Renderer* renderer) const {
    for (const Command& c : commands_) {
        if (c.texture == nullptr) {
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &c.at);
            continue;
        }
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        SDL_SetTextureBlendMode(c.texture, c.blend);
        const SDL_Rect* source = c.wholeTexture ? nullptr : &c.source;
        if (c.turned) {
            SDL_RenderCopyExF(renderer, c.texture, source, &c.turnedAt, c.degrees, nullptr,
                              static_cast<SDL_RendererFlip>(c.flip));
        } else {
            SDL_RenderCopy(renderer, c.texture, source, &c.at);
        }
    }
}

}  // namespace engine
