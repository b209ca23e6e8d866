/*
 * Steps the saved level and rewrites the label. Show reads the level back from the store, so
 * saving has to come first.
 */
#include "game/Core/DifficultySwitch.h"

#include "engine/core/Required.h"
#include "game/Core/Difficulty.h"

namespace Core {

void DifficultySwitch::OnCreate() {
    Show();
}

void DifficultySwitch::Cycle() {
    SaveDifficulty(NextDifficulty(SavedDifficulty()));
    Show();
}

void DifficultySwitch::Show() const {
    engine::Required(label, "label").text = "DIFFICULTY: " + DifficultyLabel(SavedDifficulty());
}

}  // namespace Core
