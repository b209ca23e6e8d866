#pragma once

#include "engine/core/Vector.h"
#include "engine/platform/sdl/SdlTextures.h"

struct SDL_FRect;
struct SDL_Rect;

namespace engine {

class Camera;
class Sprite;
class SdlDrawList;
class SdlSpriteCache;
class SdlTextures;
struct Viewport;

// Draws sprites through the camera, into the frame's draw list: the plain tinted texture, or
// the drawing routine their material names (Material::kRipple, Material::kGlow). With a cache (for
// the software renderer) unturned pictures are copied from their prepared looks.
class SdlSpritePainter {
public:
    // `backdrop` is the opaque colour the view was cleared to, under whatever is drawn first.
    SdlSpritePainter(SdlDrawList& list, const SdlTextures& textures,
                     SdlSpriteCache* cache = nullptr, Color backdrop = {0, 0, 0, 1})
        : list_(list), textures_(textures), cache_(cache), backdrop_(backdrop) {}

    void Draw(const Sprite& sprite, const Camera& camera, const Viewport& viewport) const;

private:
    // True when the prepared look was drawn.
    bool CopyPreparedRipple(const SdlTextures::Picture& picture, const SDL_FRect& dest,
                            const Sprite& sprite, float pixelsPerUnit) const;
    // True when the prepared look was drawn.
    bool DrawPrepared(const SdlTextures::Picture& picture, const SDL_Rect& at, Color color,
                      bool flipX, bool flipY) const;

    SdlDrawList& list_;
    const SdlTextures& textures_;
    SdlSpriteCache* cache_;
    Color backdrop_;
};

}  // namespace engine
