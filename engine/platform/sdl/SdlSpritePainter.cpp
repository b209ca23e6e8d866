#include "engine/platform/sdl/SdlSpritePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

constexpr float kDefaultRippleAmplitude = 0.1f;
constexpr float kRippleRowPhase = 0.8f;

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
    int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // The world turns counter-clockwise with y up; the screen's angles go clockwise with y down.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, -object.rotation().zDegrees(), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
