// The levels' names, apart from where the choice is kept, so that the command line's parser
// (and its fuzz target) needs nothing of the preferences store.
#include "game/Core/Difficulty.h"

namespace Core {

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

}  // namespace Core
