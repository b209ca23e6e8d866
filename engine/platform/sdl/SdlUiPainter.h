#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;

namespace engine {

class Button;
class Canvas;
class Image;
class SdlTextCache;
class SdlTextures;
struct ScreenRect;
struct Viewport;

// Draws every live element below each canvas, in hierarchy order, so later elements cover
// earlier ones.
class SdlUiPainter {
public:
    SdlUiPainter(SDL_Renderer* renderer, const SdlTextures& textures, SdlTextCache& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    void Draw(const Canvas& canvas, const Viewport& viewport) const;

private:
    struct Label {
        std::uint64_t key;
        const std::string& text;
        float fontSize;
        TextAlign align;
        Color color;
    };

    void DrawLabel(const Label& label, const ScreenRect& rect, float scale,
                   const Viewport& viewport) const;
    void DrawText(const Text& text, const Viewport& viewport) const;
    void DrawImage(const Image& image, const Viewport& viewport) const;
    void DrawButton(const Button& button, const Viewport& viewport) const;

    SDL_Renderer* renderer_;
    const SdlTextures& textures_;
    SdlTextCache& text_;
};

}  // namespace engine
