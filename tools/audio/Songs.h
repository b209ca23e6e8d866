#pragma once

#include "tools/audio/Song.h"

namespace synth {

// The game's four pieces of music, in one style: minor-mode chip tunes with a drum kit, each
// built as intro, theme, answer, variation, a break, the theme again and an ending.
class Songs {
public:
    // A steady march in A minor: the ship holding its ground.
    static Song HoldTheLine();
    // Faster, in E dorian, with running hats: the formation closing in.
    static Song StaticFront();
    // Slower and wider in D minor, arpeggios under a singing lead.
    static Song RedHorizon();
    // The fastest, in C phrygian: the last wave.
    static Song LastLight();
};

}  // namespace synth
