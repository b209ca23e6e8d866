#pragma once

#include "tools/audio/SampleBuffer.h"

namespace synth {

// The game's short cues.
class SoundEffects {
public:
    // A burst of noise falling in pitch under a low thump.
    static SampleBuffer Explosion();
    // A short, high square-wave blip that drops.
    static SampleBuffer PlayerShot();
    // Lower and longer than the player's, so the two are told apart by ear.
    static SampleBuffer AlienShot();
    static SampleBuffer Hit();
    // A rising arpeggio that rings out.
    static SampleBuffer PowerUp();
};

}  // namespace synth
