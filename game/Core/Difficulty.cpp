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

std::string DifficultyName(Difficulty level) {
    switch (level) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Hard:
            return "hard";
        case Difficulty::Normal:
            break;
    }
    return "normal";
}

std::optional<Difficulty> ParseDifficulty(std::string_view name) {
    for (Difficulty level : kDifficulties) {
        if (name == DifficultyName(level)) {
            return level;
        }
    }
    return std::nullopt;
}

std::string DifficultyLabel(Difficulty level) {
    std::string label = DifficultyName(level);
    for (char& c : label) {
        c = static_cast<char>(c - 'a' + 'A');
    }
    return label;
}

Difficulty NextDifficulty(Difficulty level) {
    return level == Difficulty::Hard ? Difficulty::Easy
                                     : static_cast<Difficulty>(static_cast<int>(level) + 1);
}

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
