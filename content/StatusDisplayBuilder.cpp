/*
 * Builds the play scene's read-outs on one canvas: lives, score and a game-over message that
 * starts hidden. A single PlayStatusDisplay on the canvas holds pointers to the three texts and to
 * the score, and listeners on the shared GameAssets events call its handlers. The texts are
 * therefore made first, and the display is wired to them before the listeners are added.
 */
#include "content/StatusDisplayBuilder.h"

#include <fmt/format.h>

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Tuning.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GUI/PlayStatusDisplay.h"

namespace content {

void BuildStatusDisplay(engine::Scene& scene, Core::IntValue& score) {
    const GameAssets& assets = GameAssets::Get();
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();

    engine::SceneObject& livesHost = scene.CreateObject("LivesText", &canvas);
    // The lives constant is a float; the cast makes the opening text a whole number, LIVES: 3.
    auto& lives = livesHost.AddComponent<engine::Text>(
        fmt::format("LIVES: {}", static_cast<int>(tuning::kShipLives)), tuning::kLivesFontSize);
    lives.anchor = tuning::kTopLeft;
    lives.alignment = engine::TextAlign::Left;
    lives.size = tuning::kLivesBoxSize;
    livesHost.setLocalPosition(tuning::kLivesPosition);
    lives.color = tuning::kLivesColor;

    engine::SceneObject& scoreHost = scene.CreateObject("ScoreText", &canvas);
    auto& points = scoreHost.AddComponent<engine::Text>("SCORE: 0", 26.0f);
    points.anchor = {1, 1};
    points.alignment = engine::TextAlign::Right;
    points.size = {300, 40};
    scoreHost.setLocalPosition({-170, -30, 0});
    points.color = lives.color;

    engine::SceneObject& gameOverHost = scene.CreateObject("GameOverText", &canvas);
    auto& gameOver =
        gameOverHost.AddComponent<engine::Text>("GAME OVER", tuning::kGameOverFontSize);
    gameOver.size = tuning::kGameOverBoxSize;
    gameOver.color = tuning::kGameOverColor;
    // Hidden rather than left out, so that the display below can hold a pointer to its text from
    // the start.
    gameOverHost.SetActive(false);

    auto& display = canvas.AddComponent<GUI::PlayStatusDisplay>();
    display.LivesText = &lives;
    display.GameOverText = &gameOver;
    display.ScoreText = &points;
    // The display keeps the address of the caller's score, so that score must outlive the canvas.
    display.ScoreHolder = &score;
    Listen(canvas, assets.shipHealthChanged)
        .Response.Add(&display, &GUI::PlayStatusDisplay::OnSpaceShipHealthChanged);
    Listen(canvas, assets.gameOver).Response.Add(&display, &GUI::PlayStatusDisplay::OnGameOver);
    Listen(canvas, assets.scoreChanged)
        .Response.Add(&display, &GUI::PlayStatusDisplay::OnScoreChanged);
}

}  // namespace content
