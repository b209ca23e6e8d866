#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "engine/platform/AudioClip.h"

namespace content {

// An alien's end: a burst that shrinks away while it shivers, with the sound of the death.
std::shared_ptr<engine::Template> MakeExplosion();
// What the ship shows, sounds and vibrates when it is hit: sparks that shrink away.
std::shared_ptr<engine::Template> MakeShipHitSparks();
// A power-up's picture on a child that floats up and down, flashes again and again and glows,
// and the cue of its catch.
void AddPowerupLook(engine::SceneObject& powerup, const char* texture, engine::Vec2 size,
                    int order);
// The bonus alien blinks as it comes in and sounds its pass.
void AddBonusAlienLook(engine::SceneObject& bonusAlien);
// A meteor's fall sounds.
void AddMeteorCue(engine::SceneObject& meteor);
// A sound cue and nothing else, gone once it has played.
std::shared_ptr<engine::Template> MakeCue(const char* name,
                                          std::shared_ptr<engine::AudioClip> clip);

}  // namespace content
