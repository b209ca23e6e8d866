#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace engine {

class Button;
class Canvas;
class SdlDrawList;
class Image;
class SdlTextCache;
class SdlTextures;
struct ScreenRect;
struct Viewport;

// Draws every live element below each canvas, in hierarchy order, so later elements cover
// earlier ones, into the frame's draw list.
class SdlUiPainter {
public:
    SdlUiPainter(SdlDrawList& list, const SdlTextures& textures, SdlTextCache& text)
        : list_(list), textures_(textures), text_(text) {}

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

    SdlDrawList& list_;
    const SdlTextures& textures_;
    SdlTextCache& text_;
};

}  // namespace engine
