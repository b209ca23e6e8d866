#pragma once

#include <SDL.h>

namespace engine {

// Copies written straight into the pixels of SDL's software renderer, where SDL's own way is
// slow. Each flushes what SDL has queued first, so the drawing keeps its order.

// Copies the one row `source` of an opaque `texture` onto each row of `at` within `clip`,
// straight into `pixels`, the surface the software `renderer` draws in. SDL would blit each row
// on its own, each blit with its own set-up: a band across the view costs a dozen of them.
// Returns false, having drawn nothing, where it cannot: not the software renderer, a stretched
// row, a texture that cannot be read or is in another pixel format.
bool CopyRowsStraight(SDL_Renderer* renderer, SDL_Surface& pixels, SDL_Texture* texture,
                      const SDL_Rect& source, const SDL_Rect& at, const SDL_Rect& clip);

// Blends `source` of `texture` (the whole of it when null), tinted by `tint`, over `at` within
// `clip`, scaled to it pixel by nearest pixel as SDL samples an uncut copy: cut by `clip`, the
// pixels within it are those of the whole copy. SDL's scaled blend costs several times a plain
// one, and text that grows and shrinks is drawn scaled every frame. Returns false, having drawn
// nothing, where it cannot: not the software renderer, a texture that cannot be read, or pixel
// formats other than the window's usual ones.
bool CopyScaledStraight(SDL_Renderer* renderer, SDL_Surface& pixels, SDL_Texture* texture,
                        const SDL_Rect* source, const SDL_Rect& at, const SDL_Rect& clip,
                        SDL_Color tint);

}  // namespace engine
