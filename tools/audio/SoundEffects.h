#pragma once

#include "tools/audio/SampleBuffer.h"

namespace synth {

// The game's short cues. Each is made quiet enough that the busiest moment of a game (music,
// both kinds of shot, a death or two, a hit and a skill event sounding at once) stays below full
// scale in the mixer: the peaks are shares of one headroom.
class SoundEffects {
public:
    // A short, high square-wave blip that drops.
    static SampleBuffer PlayerShot();
    // Lower and longer than the player's, so the two are told apart by ear.
    static SampleBuffer AlienShot();
    // A burst of noise falling in pitch under a low thump.
    static SampleBuffer Explosion();
    // A crunch and a sour falling tone: the ship took a hit.
    static SampleBuffer Hit();
    // A rising arpeggio that rings out.
    static SampleBuffer PowerUp();
    // A warbling siren, falling as it passes.
    static SampleBuffer BonusAlien();
    // A rumble sliding down, with a hiss of air.
    static SampleBuffer Meteor();
    // Two bright notes a fifth apart.
    static SampleBuffer SkillEvent();
    // A slow minor fall with a last low note.
    static SampleBuffer GameOver();
    // The tick of moving between the menu's buttons.
    static SampleBuffer MenuFocus();
    // The two-note confirmation of pressing one.
    static SampleBuffer MenuPress();
};

}  // namespace synth
