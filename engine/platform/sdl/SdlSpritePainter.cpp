#include "engine/platform/sdl/SdlSpritePainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/PixelSnap.h"
#include "engine/platform/sdl/SdlDrawList.h"
#include "engine/platform/sdl/SdlSpriteCache.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelArt.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

constexpr float kDefaultRippleAmplitude = 0.1f;
constexpr float kRippleRowPhase = 0.8f;
constexpr float kDefaultGlowSpeed = 4;
constexpr float kDefaultGlowSize = 0.6f;
// The halo's layers: the share of the swell each reaches and how strongly it adds.
constexpr std::array<std::pair<float, float>, 2> kGlowLayers{{{1.0f, 0.25f}, {0.5f, 0.45f}}};

// A colour to 1/32 of each channel. Each step of a rippling picture's tint draws all of it
// again, and the gas cloud's slow colour cycle crossed a step of 1/128 every third frame or so;
// its gas covers a fifth of a pixel at most (a few specks of it half), so a step of 1/32 moves
// its pixels by 2/255 (5/255), which nobody sees go by.
Color Steps(Color c) {
    auto step = [](float v) { return std::round(v * 32) / 32; };
    return {step(c.r), step(c.g), step(c.b), step(c.a)};
}

// Calls `draw(row, strip)` for each row of a picture `rows` high drawn over `dest`, each row
// swayed sideways as the sprite's ripple material says.
template <typename DrawRow>
void ForEachRippleRow(int rows, const SDL_FRect& dest, const Sprite& sprite, float pixelsPerUnit,
                      DrawRow draw) {
    const Material& m = sprite.material();
    float speed = m.GetFloat("_RippleSpeed");
    float amplitude = m.GetFloat("_RippleAmplitude", kDefaultRippleAmplitude) * pixelsPerUnit *
                      std::min(1.0f, std::fabs(speed));
    float phase = m.GetFloat("_AnimTime") * speed;
    float rowHeight = dest.h / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        float sway = amplitude * std::sin(static_cast<float>(row) * kRippleRowPhase - phase);
        draw(row, SDL_FRect{dest.x + sway, dest.y + static_cast<float>(row) * rowHeight, dest.w,
                            rowHeight});
    }
}

void CopyRipple(SdlDrawList& list, SDL_Texture* texture, Color tint, bool opaque,
                const SDL_FRect& dest, const Sprite& sprite, float pixelsPerUnit) {
    int width = 0;
    int rows = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &rows);
    ForEachRippleRow(rows, dest, sprite, pixelsPerUnit, [&](int row, const SDL_FRect& strip) {
        SDL_Rect src{0, row, width, 1};
        // Strips meet on whole pixels: no gap and no overlap between rows.
        list.Copy(texture, PixelSnap(strip), tint, opaque, 0, &src);
    });
}

// A picture prepared at the width it is drawn: each of its rows is copied down its strip as it
// is, without the software renderer's per-pixel stretch. Laid over the backdrop, its rows are
// opaque from end to end: where they cross the view, nothing of the background need be drawn.
void CopyRippleRows(SdlDrawList& list, const SdlSpriteCache::Prepared& prepared, int width,
                    int rows, const SDL_FRect& dest, const Sprite& sprite, float pixelsPerUnit) {
    ForEachRippleRow(rows, dest, sprite, pixelsPerUnit, [&](int row, const SDL_FRect& strip) {
        SDL_Rect at = PixelSnap(strip);
        at.x = static_cast<int>(std::lround(strip.x));
        at.w = width;
        list.CopyRows(prepared.texture, {0, row, width, 1}, at, prepared.opaque, prepared.version);
    });
}

// Drawn before the picture itself, which then stands crisp on its halo.
void DrawGlow(SdlDrawList& list, SDL_Texture* texture, const SDL_FRect& dest,
              const Sprite& sprite) {
    const Material& m = sprite.material();
    float swell = 0.5f + 0.5f * std::sin(m.GetFloat("_AnimTime") *
                                         m.GetFloat("_GlowSpeed", kDefaultGlowSpeed));
    float size = m.GetFloat("_GlowSize", kDefaultGlowSize);
    for (auto [reach, strength] : kGlowLayers) {
        float grow = 1 + size * reach * (0.5f + 0.5f * swell);
        SDL_FRect halo{dest.x - dest.w * (grow - 1) / 2, dest.y - dest.h * (grow - 1) / 2,
                       dest.w * grow, dest.h * grow};
        Color c = sprite.color;
        list.CopyAdded(texture, PixelSnap(halo),
                       {c.r, c.g, c.b, c.a * strength * (0.4f + 0.6f * swell)});
    }
}

// The angle in screen degrees (clockwise, as the screen's y points down), 0 for none at all.
float ScreenDegrees(const SceneObject& object) {
    float degrees = std::fmod(-object.rotation().zDegrees(), 360.0f);
    return degrees == 0 ? 0 : degrees;
}

// Whether any of `dest`, turned by `degrees` about its centre, reaches into the view. A turned
// rectangle stays within the circle through its corners.
bool Reaches(const SDL_FRect& dest, float degrees, const Viewport& view) {
    float padX = 0;
    float padY = 0;
    if (degrees != 0) {
        float radius = std::hypot(dest.w, dest.h) / 2;
        padX = radius - dest.w / 2;
        padY = radius - dest.h / 2;
    }
    return dest.x - padX < view.x + view.width && dest.x + dest.w + padX > view.x &&
           dest.y - padY < view.y + view.height && dest.y + dest.h + padY > view.y;
}

}  // namespace

void SdlSpritePainter::Draw(const Sprite& sprite, const Camera& camera,
                            const Viewport& viewport) const {
    const SceneObject& object = sprite.sceneObject();
    Vec3 scale = object.lossyScale();
    float ppu = camera.PixelsPerUnit(viewport);
    float w = sprite.size.x * std::fabs(scale.x) * ppu;
    float h = sprite.size.y * std::fabs(scale.y) * ppu;
    Vec2 centre = camera.WorldToScreen(object.position().xy(), viewport);
    SDL_FRect dest{centre.x - w / 2, centre.y - h / 2, w, h};
    float degrees = ScreenDegrees(object);
    if (w <= 0 || h <= 0 || SdlTextures::Invisible(sprite.color) ||
        !Reaches(dest, degrees, viewport)) {
        return;
    }
    const SdlTextures::Picture* picture =
        sprite.texture.empty() ? nullptr : textures_.Find(sprite.texture, sprite.frame);
    if (picture != nullptr && sprite.material().routine() == Material::kGlow) {
        DrawGlow(list_, picture->texture, dest, sprite);
    }
    if (picture != nullptr && sprite.material().routine() == Material::kRipple) {
        if (!CopyPreparedRipple(*picture, dest, sprite, ppu)) {
            CopyRipple(list_, picture->texture, sprite.color, false, dest, sprite, ppu);
        }
        return;
    }
    SDL_Rect pixels = PixelSnap(dest);
    if (picture == nullptr && degrees == 0) {
        list_.Fill(pixels, sprite.color);
        return;
    }
    if (picture != nullptr && degrees == 0 &&
        DrawPrepared(*picture, pixels, sprite.color, scale.x < 0, scale.y < 0)) {
        return;
    }
    SDL_Texture* texture = picture != nullptr ? picture->texture : textures_.white();
    bool opaque = picture == nullptr || picture->opaque;
    int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (degrees == 0 && flip == 0) {
        list_.Copy(texture, pixels, sprite.color, opaque);
        return;
    }
    list_.CopyTurned(texture, dest, degrees, flip, sprite.color, opaque);
}

// For SDL's software renderer, which would tint and blend every pixel of every strip through its
// slowest blitter, and a rippling picture is large (the gas cloud fills the screen): the rows are
// copied from the picture prepared in its tint, at its own size. The tint is held to steps too
// fine to see, so that a slowly changing colour (the gas cloud's) keeps a prepared picture for
// many frames. Drawn first of all, the picture is prepared over the backdrop, and then copied
// without blending.
bool SdlSpritePainter::CopyPreparedRipple(const SdlTextures::Picture& picture,
                                          const SDL_FRect& dest, const Sprite& sprite,
                                          float pixelsPerUnit) const {
    if (cache_ == nullptr || picture.art == nullptr) {
        return false;
    }
    Color under = list_.empty() ? backdrop_ : Color{0, 0, 0, 0};
    int rows = picture.art->height;
    if (under.a > 0) {
        SdlSpriteCache::Look look{picture.art,
                                  picture.frame,
                                  static_cast<int>(std::lround(dest.w)),
                                  rows,
                                  Steps(sprite.color),
                                  false,
                                  false,
                                  under,
                                  true};
        SdlSpriteCache::Prepared prepared = cache_->Find(look);
        if (prepared.texture != nullptr) {
            CopyRippleRows(list_, prepared, look.width, rows, dest, sprite, pixelsPerUnit);
            return true;
        }
    }
    SdlSpriteCache::Prepared prepared =
        cache_->Find({picture.art, picture.frame, picture.art->width, rows, Steps(sprite.color),
                      false, false, under});
    if (prepared.texture == nullptr) {
        return false;
    }
    CopyRipple(list_, prepared.texture, {1, 1, 1, 1}, prepared.opaque, dest, sprite, pixelsPerUnit);
    return true;
}

bool SdlSpritePainter::DrawPrepared(const SdlTextures::Picture& picture, const SDL_Rect& at,
                                    Color color, bool flipX, bool flipY) const {
    if (cache_ == nullptr) {
        return false;
    }
    SdlSpriteCache::Prepared prepared =
        cache_->Find({picture.art, picture.frame, at.w, at.h, color, flipX, flipY});
    if (prepared.texture == nullptr) {
        return false;
    }
    list_.Copy(prepared.texture, at, {1, 1, 1, 1}, prepared.opaque);
    return true;
}

}  // namespace engine
