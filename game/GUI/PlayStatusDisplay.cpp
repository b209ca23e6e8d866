/*
 * Writes lives, score and the game-over message when their events arrive, and keeps no copy of the
 * values.
 */
#include "game/GUI/PlayStatusDisplay.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Required.h"
#include "game/Core/HealthComponent.h"

namespace GUI {

void PlayStatusDisplay::OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& args) {
    // A record whose sender is gone, or has no HealthComponent, leaves the last text standing.
    engine::SceneObject* ship = args->sender.tryGet();
    auto* health = ship != nullptr ? ship->GetComponent<Core::HealthComponent>() : nullptr;
    if (health != nullptr) {
        ShowLives(health->CurrentHealth());
    }
}

void PlayStatusDisplay::OnGameOver(const Event::GameEventArgsPtr&) {
    engine::Required(GameOverText, "GameOverText").sceneObject().SetActive(true);
}

void PlayStatusDisplay::OnScoreChanged(const Event::GameEventArgsPtr& /*args*/) {
    engine::Required(ScoreText, "ScoreText").text =
        fmt::format("SCORE: {}", engine::Required(ScoreHolder, "ScoreHolder").Value());
}

void PlayStatusDisplay::ShowLives(float lives) {
    // Raised to at least 0, then cut to a whole number: 2.7 shows 2 and -1 shows 0.
    engine::Required(LivesText, "LivesText").text =
        fmt::format("LIVES: {}", static_cast<int>(std::max(lives, 0.0f)));
}

}  // namespace GUI
