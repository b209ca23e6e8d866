#pragma once

namespace engine {

// The format the game's sounds are made in (by tools/audio) and mixed in. Mixing in the sounds'
// own format keeps each cue in memory at its file's size: at 44.1 kHz stereo every cue would be
// decoded to four times the bytes, with not a sample more to hear.
struct SoundFormat {
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 1;
};

}  // namespace engine
