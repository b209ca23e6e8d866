#pragma once

namespace Core {

// The music player. For now it holds only the class-wide sound switch that explosions ask;
// the switch follows the player's sound setting once the menu sets it.
class MusicController {
public:
    static inline bool isSoundOn = false;
};

}  // namespace Core
