#pragma once

#include "game/Core/GameSettings.h"

namespace Core {

// The switches as the main menu keeps them in the preferences store: 1 under "Music" or
// "Sound" is off, anything else (never written included) on. Read on every question, so a
// switch made in the menu counts from the next one on.
class PreferencesGameSettings : public GameSettings {
public:
    using GameSettings::GameSettings;

    bool MusicOn() const override;
    bool SoundOn() const override;
};

}  // namespace Core
