/*
 * Each answer is a fresh lookup in the preferences store, where only a stored 1 switches something
 * off.
 */
#include "game/Core/PreferencesGameSettings.h"

#include "engine/platform/Preferences.h"
#include "game/Core/PreferenceKeys.h"

namespace Core {

bool PreferencesGameSettings::MusicOn() const {
    return engine::Preferences::Current().GetInt(PreferenceKeys::Music) != 1;
}

bool PreferencesGameSettings::SoundOn() const {
    return engine::Preferences::Current().GetInt(PreferenceKeys::Sound) != 1;
}

}  // namespace Core
