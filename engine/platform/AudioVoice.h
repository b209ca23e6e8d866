#pragma once

#include <cstdint>

namespace engine {

// One playback started on an audio device. A voice whose sound has ended, or whose channel a
// later sound took over, simply no longer plays; using it is harmless.
struct AudioVoice {
    static constexpr int kMusicChannel = -1;

    int channel = kMusicChannel;
    std::uint64_t serial = 0;

    explicit operator bool() const { return serial != 0; }
};

// How to play a clip. Music streams from its file; short cues are decoded once and kept.
struct AudioPlayback {
    float volume = 1;
    bool loop = false;
    bool music = false;
};

}  // namespace engine
