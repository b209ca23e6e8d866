/*
 * Turns the active buttons, images and texts below a canvas into fills and copies in the draw
 * list; elements of other types draw nothing. Texts and button labels both go through DrawLabel,
 * which gets a texture from the text cache under the element's id and places it in the element's
 * rectangle. What is invisible or outside the viewport is left out before it reaches the list.
 */
#include "engine/platform/sdl/SdlUiPainter.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/PixelSnap.h"
#include "engine/platform/sdl/SdlDrawList.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Multiplies the label's own alpha when the button is not interactable: 0.8 becomes 0.4.
constexpr float kDimmedLabelAlpha = 0.5f;
// The frame round the focused button, in canvas units.
constexpr float kFocusFrame = 4;
constexpr Color kFocusColor{1, 0.85f, 0.3f, 1};

// A text texture placed in `rect`: aligned across, centred down, scaled with its element.
ScreenRect Place(const SdlTextCache::Entry& entry, const ScreenRect& rect, TextAlign align,
                 float scale) {
    // A 100 by 20 texture at scale 0.5 is 50 wide. In a rectangle from x = 10, 200 wide with its
    // centre at 110, it starts at 10 when left-aligned, 85 when centred and 160 when
    // right-aligned.
    float w = static_cast<float>(entry.width) * scale;
    float h = static_cast<float>(entry.height) * scale;
    float x = rect.centre().x - w / 2;
    if (align == TextAlign::Left) {
        x = rect.x;
    } else if (align == TextAlign::Right) {
        x = rect.x + rect.width - w;
    }
    return {x, rect.centre().y - h / 2, w, h};
}

SDL_Rect ToSdl(const ScreenRect& r) {
    return PixelSnap({r.x, r.y, r.width, r.height});
}

// The comparisons are strict, so a rectangle that merely touches the view's edge does not reach
// it: with a view from 0 to 800, one starting at x = 800 is skipped.
bool Reaches(const ScreenRect& r, const Viewport& view) {
    return r.width > 0 && r.height > 0 && r.x < view.x + view.width && r.x + r.width > view.x &&
           r.y < view.y + view.height && r.y + r.height > view.y;
}

}  // namespace

void SdlUiPainter::Draw(const Canvas& canvas, const Viewport& viewport) const {
    for (const UiElement* e : canvas.sceneObject().GetComponentsInChildren<UiElement>()) {
        if (!e->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* button = dynamic_cast<const Button*>(e)) {
            DrawButton(*button, viewport);
        } else if (const auto* image = dynamic_cast<const Image*>(e)) {
            DrawImage(*image, viewport);
        } else if (const auto* text = dynamic_cast<const Text*>(e)) {
            DrawText(*text, viewport);
        }
    }
}

void SdlUiPainter::DrawText(const Text& text, const Viewport& viewport) const {
    DrawLabel({text.id(), text.text, text.fontSize, text.alignment, text.color},
              text.Rect(viewport), text.drawScale(), viewport);
}

void SdlUiPainter::DrawLabel(const Label& label, const ScreenRect& rect, float scale,
                             const Viewport& viewport) const {
    // Returning before Get leaves the entry unmarked, so a text that stays hidden is dropped by
    // the cache's sweep.
    if (scale <= 0 || SdlTextures::Invisible(label.color)) {
        return;
    }
    // The element's own scale is left out of the font size and applied in Place. A text whose
    // scale is animated therefore stretches one texture instead of being rendered anew at each
    // step.
    int pixels = static_cast<int>(std::lround(label.fontSize * Canvas::Scale(viewport)));
    auto* entry = text_.Get(label.key, label.text, pixels > 0 ? pixels : 1, label.align);
    if (entry == nullptr) {
        return;
    }
    ScreenRect placed = Place(*entry, rect, label.align, scale);
    // This test has to follow Get, since the placement depends on the texture's size. A text
    // outside the view thus keeps its cache entry.
    if (!Reaches(placed, viewport)) {
        return;
    }
    SDL_Rect dest = ToSdl(placed);
    if (SDL_Texture* coloured = text_.Coloured(*entry, label.color)) {
        // The colour is already in these pixels, so only the alpha is left to apply; tinting with
        // the full colour would apply it twice.
        list_.Copy(coloured, dest, {1, 1, 1, label.color.a}, false, entry->colouredVersion);
        return;
    }
    list_.Copy(entry->texture, dest, label.color, false, entry->version);
}

void SdlUiPainter::DrawImage(const Image& image, const Viewport& viewport) const {
    ScreenRect rect = image.Rect(viewport);
    if (SdlTextures::Invisible(image.color) || !Reaches(rect, viewport)) {
        return;
    }
    SDL_Rect dest = ToSdl(rect);
    const SdlTextures::Picture* picture =
        image.texture.empty() ? nullptr : textures_.Find(image.texture);
    // An image with no texture name, or with a name that is not found, becomes a plain rectangle
    // in its colour.
    if (picture == nullptr) {
        list_.Fill(dest, image.color);
        return;
    }
    list_.Copy(picture->texture, dest, image.color, picture->opaque);
}

void SdlUiPainter::DrawButton(const Button& button, const Viewport& viewport) const {
    ScreenRect rect = button.Rect(viewport);
    if (button.focused) {
        // The frame is a larger rectangle filled first, and the button's own fill then covers its
        // middle. At canvas scale 2, f is 8, so a 100 by 40 button gets a frame of 116 by 56. It
        // is tested on its own because it can reach into the view when the button does not.
        float f = kFocusFrame * Canvas::Scale(viewport);
        ScreenRect frame{rect.x - f, rect.y - f, rect.width + 2 * f, rect.height + 2 * f};
        if (Reaches(frame, viewport)) {
            list_.Fill(ToSdl(frame), kFocusColor);
        }
    }
    if (!Reaches(rect, viewport)) {
        return;
    }
    list_.Fill(ToSdl(rect), button.displayColor());
    Color c = button.labelColor;
    if (!button.interactable) {
        c.a *= kDimmedLabelAlpha;
    }
    DrawLabel({button.id(), button.label, button.fontSize, TextAlign::Center, c}, rect,
              button.drawScale(), viewport);
}

}  // namespace engine
