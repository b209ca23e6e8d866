#include "game/Core/Difficulty.h"

#include "engine/platform/Preferences.h"
#include "game/Core/PreferenceKeys.h"

namespace Core {

namespace {

// Stored as steps from Normal, so that a store that never heard of levels plays Normal.
int StoredValue(Difficulty level) {
    return static_cast<int>(level) - static_cast<int>(Difficulty::Normal);
}

}  // namespace

Difficulty SavedDifficulty() {
    return SavedDifficulty(engine::Preferences::Current());
}

Difficulty SavedDifficulty(const engine::Preferences& store) {
    int stored = store.GetInt(PreferenceKeys::Difficulty);
    for (Difficulty level : kDifficulties) {
        if (stored == StoredValue(level)) {
            return level;
        }
    }
    return kDefaultDifficulty;
}

void SaveDifficulty(Difficulty level) {
    engine::Preferences& preferences = engine::Preferences::Current();
    preferences.SetInt(PreferenceKeys::Difficulty, StoredValue(level));
    preferences.Save();
}

}  // namespace Core
