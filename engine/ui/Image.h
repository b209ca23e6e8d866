#pragma once

#include <string>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/ui/UiElement.h"

namespace engine {

// A pixel-art picture stretched over the element's rectangle and tinted by `color`, or a plain
// rectangle of `color` when no texture is named.
class Image : public UiElement {
public:
    std::string texture;
    Color color;

    Image() = default;
    explicit Image(std::string textureName) : texture(std::move(textureName)) {}
};

}  // namespace engine
