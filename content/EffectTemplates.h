#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "engine/platform/AudioClip.h"

namespace content {

// An alien's end: a burst that shrinks away while it shivers, with the sound of the death.
std::shared_ptr<engine::Template> MakeExplosion();
// What the ship shows, sounds and vibrates when it is hit: sparks that shrink away.
std::shared_ptr<engine::Template> MakeShipHitSparks();
// A sound cue and nothing else, gone once it has played.
std::shared_ptr<engine::Template> MakeCue(const char* name,
                                          std::shared_ptr<engine::AudioClip> clip);

}  // namespace content
