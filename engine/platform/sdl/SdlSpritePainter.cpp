#include "engine/platform/sdl/SdlSpritePainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

constexpr float kDefaultRippleAmplitude = 0.1f;
constexpr float kRippleRowPhase = 0.8f;
constexpr float kDefaultGlowSpeed = 4;
constexpr float kDefaultGlowSize = 0.6f;
// The halo's layers: the share of the swell each reaches and how strongly it adds.
constexpr std::array<std::pair<float, float>, 2> kGlowLayers{{{1.0f, 0.25f}, {0.5f, 0.45f}}};

void DrawRipple(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dest,
                const Sprite& sprite, float pixelsPerUnit) {
    int width = 0;
    int rows = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &rows);
    const Material& m = sprite.material();
    float speed = m.GetFloat("_RippleSpeed");
    float amplitude = m.GetFloat("_RippleAmplitude", kDefaultRippleAmplitude) * pixelsPerUnit *
                      std::min(1.0f, std::fabs(speed));
    float phase = m.GetFloat("_AnimTime") * speed;
    float rowHeight = dest.h / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        SDL_Rect src{0, row, width, 1};
        float sway = amplitude * std::sin(static_cast<float>(row) * kRippleRowPhase - phase);
        SDL_FRect strip{dest.x + sway, dest.y + static_cast<float>(row) * rowHeight, dest.w,
                        rowHeight};
        SDL_RenderCopyF(renderer, texture, &src, &strip);
    }
}

// Drawn before the picture itself, which then stands crisp on its halo.
void DrawGlow(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dest,
              const Sprite& sprite) {
    const Material& m = sprite.material();
    float swell = 0.5f + 0.5f * std::sin(m.GetFloat("_AnimTime") *
                                         m.GetFloat("_GlowSpeed", kDefaultGlowSpeed));
    float size = m.GetFloat("_GlowSize", kDefaultGlowSize);
    SDL_BlendMode own = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &own);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    for (auto [reach, strength] : kGlowLayers) {
        float grow = 1 + size * reach * (0.5f + 0.5f * swell);
        SDL_FRect halo{dest.x - dest.w * (grow - 1) / 2, dest.y - dest.h * (grow - 1) / 2,
                       dest.w * grow, dest.h * grow};
        Color c = sprite.color;
        SdlTextures::Tint(texture, {c.r, c.g, c.b, c.a * strength * (0.4f + 0.6f * swell)});
        SDL_RenderCopyF(renderer, texture, nullptr, &halo);
    }
    SDL_SetTextureBlendMode(texture, own);
    SdlTextures::Tint(texture, sprite.color);
}

}  // namespace

void SdlSpritePainter::Draw(const Sprite& sprite, const Camera& camera,
                            const Viewport& viewport) const {
    const SceneObject& object = sprite.sceneObject();
    SDL_Texture* texture =
        sprite.texture.empty() ? textures_.white() : textures_.Find(sprite.texture, sprite.frame);
    if (texture == nullptr) {
        texture = textures_.white();
    }
    Vec3 scale = object.lossyScale();
    float ppu = camera.PixelsPerUnit(viewport);
    float w = sprite.size.x * std::fabs(scale.x) * ppu;
    float h = sprite.size.y * std::fabs(scale.y) * ppu;
    Vec2 centre = camera.WorldToScreen(object.position().xy(), viewport);
    SDL_FRect dest{centre.x - w / 2, centre.y - h / 2, w, h};
    SdlTextures::Tint(texture, sprite.color);
    if (sprite.material().routine() == Material::kRipple && texture != textures_.white()) {
        DrawRipple(renderer_, texture, dest, sprite, ppu);
        return;
    }
    if (sprite.material().routine() == Material::kGlow) {
        DrawGlow(renderer_, texture, dest, sprite);
    }
    int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // The world turns counter-clockwise with y up; the screen's angles go clockwise with y down.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, -object.rotation().zDegrees(), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
