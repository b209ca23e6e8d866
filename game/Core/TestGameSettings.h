#pragma once

#include <string>
#include <utility>

#include "game/Core/GameSettings.h"

namespace Core {

// Fixed answers, set when the asset is made: for scenes and tests that must not depend on the
// player's store.
class TestGameSettings : public GameSettings {
public:
    explicit TestGameSettings(std::string name, bool music = false, bool sound = false)
        : GameSettings(std::move(name)), musicOn(music), soundOn(sound) {}

    bool MusicOn() override { return musicOn; }
    bool SoundOn() override { return soundOn; }

private:
    bool musicOn;
    bool soundOn;
};

}  // namespace Core
