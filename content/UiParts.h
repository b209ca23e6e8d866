#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

// Where an element of a canvas stands: its anchor on the screen, its centre's offset from the
// anchor, and its size, in canvas units.
struct UiPlace {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec3 position;
    engine::Vec2 size;
};

// The pieces the screens are made of, each on an object of its own below `parent`.
engine::Text& AddText(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                      const std::string& text, float fontSize, const UiPlace& place,
                      engine::Color color, engine::TextAlign align = engine::TextAlign::Center);
engine::Button& AddButton(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                          const std::string& label, float fontSize, const UiPlace& place);
engine::Image& AddImage(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                        const std::string& texture, const UiPlace& place,
                        engine::Color color = {1, 1, 1, 1});

}  // namespace content
