#pragma once

#include <string>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/ui/UiElement.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A line (or lines, split at '\n') of text in the element's rectangle: aligned horizontally as
// asked, centred vertically.
class Text : public UiElement {
public:
    std::string text;
    // Canvas units.
    float fontSize = 32;
    Color color;
    TextAlign alignment = TextAlign::Center;

    Text() { size = {600, 60}; }
    explicit Text(std::string content, float pointSize = 32) : Text() {
        text = std::move(content);
        fontSize = pointSize;
    }
};

}  // namespace engine
