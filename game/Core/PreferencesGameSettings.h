#pragma once

#include "game/Core/GameSettings.h"

namespace Core {

// The switches as the main menu keeps them in the preferences store: 1 under "Music" or "Sound"
// is off, anything else (a fresh store's 0 too) is on. Read at every question, so a switch made
// in the menu counts from the next one.
class PreferencesGameSettings : public GameSettings {
public:
    using GameSettings::GameSettings;

    bool MusicOn() override;
    bool SoundOn() override;
};

}  // namespace Core
