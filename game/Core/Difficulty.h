#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace Core {

// How hard the game plays. Normal is the balanced game; the others scale a few of its authored
// values (content/LevelTuning.h).
enum class Difficulty { Easy, Normal, Hard };

inline constexpr Difficulty kDefaultDifficulty = Difficulty::Normal;
inline constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal,
                                               Difficulty::Hard};

// "easy", "normal", "hard": on the command line, in the saved scores and in a replay's header.
std::string DifficultyName(Difficulty level);
std::optional<Difficulty> ParseDifficulty(std::string_view name);
// "EASY", "NORMAL", "HARD": on the screens.
std::string DifficultyLabel(Difficulty level);
// The next level, Hard wrapping round to Easy: what the menu's switch steps through.
Difficulty NextDifficulty(Difficulty level);

// The level kept in the preferences store (the engine's, or `store`): Normal when none was
// chosen, or the value is not one the game writes.
Difficulty SavedDifficulty();
Difficulty SavedDifficulty(const engine::Preferences& store);
// Keeps `level` as the player's choice, and saves the store.
void SaveDifficulty(Difficulty level);

}  // namespace Core
