#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FocusNavigator.h"

// The play scene's looks and cues beyond its actors: each piece hears the channels it answers.
namespace content {

// Everything below, for the play scene and its ship.
void BuildPlayEffects(engine::Scene& scene, engine::SceneObject& ship);

// A cloud of gas behind the formation that ripples, drifts and changes colour on the animation
// clock; its ripples still at game over.
void BuildBackground(engine::Scene& scene);
// The band above the invasion line that pulses while aliens stand in it.
void BuildDangerZone(engine::Scene& scene);
// The ship's limit markers light up as it comes near them.
void BuildLimitWarnings(engine::SceneObject& ship);
// A hit flashes the ship and throws sparks that sound and vibrate.
void BuildShipHitEffects(engine::SceneObject& ship);
// The sounds of a skill event and of the game's end.
void BuildEventCues(engine::Scene& scene);
// A tick as the focus moves between the buttons of a screen, and a blip for each press.
void BuildMenuCues(engine::Scene& scene, engine::FocusNavigator& focus);

}  // namespace content
