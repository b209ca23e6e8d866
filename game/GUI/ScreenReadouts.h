#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "game/Event/GameEventArgs.h"
#include "game/Event/SkillshotEventArgs.h"

// What the play screen and the tutorial's screen show alike.
namespace GUI {

// Where both screens' way back leads.
inline constexpr int kMainMenuScene = 0;
// The lives shown before the ship first tells its health.
inline constexpr int kStartingLives = 3;

// A copy of `label` (a text element and a SkilleventMarker) under `canvas` at a world
// position, saying `text`.
void FloatLabel(const std::shared_ptr<engine::Template>& label, engine::SceneObject& canvas,
                const std::string& text, engine::Vec2 position);
// The lives read-out for a health change of the ship that sent the record: the larger of its
// health and 0, through `livesTemplate`.
std::string LivesLine(const std::string& livesTemplate, const Event::GameEventArgsPtr& eventArgs);
// A floating label's text and world position.
struct FloatingText {
    std::string text;
    engine::Vec2 position;
};
// A collected power-up's label and where it was caught; the record's sender is the power-up.
FloatingText CollectedUpgrade(const Event::GameEventArgsPtr& eventArgs);
// A skill event's floating label, its label and points, and where it happened.
FloatingText SkillEventLabel(const Event::SkillshotEventArgsPtr& eventArgs);

}  // namespace GUI
