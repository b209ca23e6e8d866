#pragma once

#include <string>

#include "game/Core/GameSettings.h"

namespace Core {

// Fixed answers set where the asset is made: for scenes and tests that must not depend on what
// the player chose.
class TestGameSettings : public GameSettings {
public:
    explicit TestGameSettings(std::string name, bool music = true, bool sound = true)
        : GameSettings(std::move(name)), musicOn(music), soundOn(sound) {}

    bool MusicOn() const override { return musicOn; }
    bool SoundOn() const override { return soundOn; }

private:
    bool musicOn;
    bool soundOn;
};

}  // namespace Core
