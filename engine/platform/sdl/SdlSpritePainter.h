#pragma once

struct SDL_Renderer;

namespace engine {

class Camera;
class Sprite;
class SdlTextures;
struct Viewport;

// Draws sprites through the camera: the plain tinted texture, or the drawing routine their
// material names.
class SdlSpritePainter {
public:
    SdlSpritePainter(SDL_Renderer* renderer, const SdlTextures& textures)
        : renderer_(renderer), textures_(textures) {}

    void Draw(const Sprite& sprite, const Camera& camera, const Viewport& viewport) const;

private:
    SDL_Renderer* renderer_;
    const SdlTextures& textures_;
};

}  // namespace engine
