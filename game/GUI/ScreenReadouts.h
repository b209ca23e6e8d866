#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "game/Event/GameEventArgs.h"

// What the play screen and the tutorial's screen show alike.
namespace GUI {

// A copy of `label` (a text element and a SkilleventMarker) under `canvas` at a world
// position, saying `text`.
void FloatLabel(const std::shared_ptr<engine::Template>& label, engine::SceneObject& canvas,
                const std::string& text, engine::Vec2 position);
// The lives read-out for a health change of the ship that sent the record: the larger of its
// health and 0, through `livesTemplate`.
std::string LivesLine(const std::string& livesTemplate, const Event::GameEventArgsPtr& eventArgs);
// A collected power-up's label and where it was caught; the record's sender is the power-up.
struct UpgradeLabel {
    std::string text;
    engine::Vec2 position;
};
UpgradeLabel CollectedUpgrade(const Event::GameEventArgsPtr& eventArgs);

}  // namespace GUI
