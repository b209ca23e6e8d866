#pragma once

#include "engine/ui/Text.h"

namespace engine {

// A text that stands at its object's world position, seen through the main camera: it
// follows its object as the world moves and ignores the canvas layout. Put it below a canvas
// to have it drawn.
class WorldLabel : public Text {
public:
    using Text::Text;

    ScreenRect Rect(const Viewport& viewport) const override;
};

}  // namespace engine
