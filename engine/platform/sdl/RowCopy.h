#pragma once

#include <SDL.h>

namespace engine {

// Copies the one row `source` of an opaque `texture` onto each row of `at` within `clip`,
// straight into `pixels`, the surface the software `renderer` draws in. SDL would blit each row
// on its own, each blit with its own set-up: a band across the view costs a dozen of them.
// Returns false, having drawn nothing, where it cannot: not the software renderer, a stretched
// row, a texture that cannot be read or is in another pixel format.
bool CopyRowsStraight(SDL_Renderer* renderer, SDL_Surface& pixels, SDL_Texture* texture,
                      const SDL_Rect& source, const SDL_Rect& at, const SDL_Rect& clip);

}  // namespace engine
