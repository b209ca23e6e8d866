#include "game/Core/PreferencesGameSettings.h"

#include "engine/platform/Preferences.h"

namespace Core {

namespace {

bool SwitchedOn(const char* key) {
    return engine::Preferences::Current().GetInt(key) != 1;
}

}  // namespace

bool PreferencesGameSettings::MusicOn() {
    return SwitchedOn("Music");
}

bool PreferencesGameSettings::SoundOn() {
    return SwitchedOn("Sound");
}

}  // namespace Core
