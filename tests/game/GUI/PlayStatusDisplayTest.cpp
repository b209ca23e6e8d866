/*
 * Drives the status display's handlers and reads back the texts and visibility they leave. The
 * fixture builds a canvas with three texts, puts the display on it and wires its fields by hand.
 * Each test then calls a handler directly with a record sent by the ship, so no event channel
 * takes part.
 */
#include "game/GUI/PlayStatusDisplay.h"

#include <gtest/gtest.h>

#include "game/Core/HealthComponent.h"
#include "game/Core/IntValue.h"
#include "game/Event/Records.h"
#include "support/EngineFixture.h"

namespace {

class PlayStatusDisplayTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::SceneObject& canvas = Create("Canvas");
        lives = &Create("Lives", &canvas).AddComponent<engine::Text>("LIVES: 3");
        engine::SceneObject& over = Create("GameOver", &canvas);
        gameOver = &over.AddComponent<engine::Text>("GAME OVER");
        // Hidden from the start, so the game over test can see the handler switch the object on.
        over.SetActive(false);
        display = &canvas.AddComponent<GUI::PlayStatusDisplay>();
        display->LivesText = lives;
        display->GameOverText = gameOver;
        scoreText = &Create("Score", &canvas).AddComponent<engine::Text>("SCORE: 0");
        display->ScoreText = scoreText;
        display->ScoreHolder = &score;
        ship = &Create("Ship");
        health = &ship->AddComponent<Core::HealthComponent>();
    }

    engine::Text* lives = nullptr;
    engine::Text* gameOver = nullptr;
    engine::Text* scoreText = nullptr;
    // Bound while the fixture is constructed, so the holder exists before SetUp hands its address
    // to the display.
    Core::IntValue& score = Create("ScoreHolder").AddComponent<Core::IntValue>();
    GUI::PlayStatusDisplay* display = nullptr;
    engine::SceneObject* ship = nullptr;
    Core::HealthComponent* health = nullptr;
};

TEST_F(PlayStatusDisplayTest, ShowsTheShipsLivesNeverBelowZero) {
    struct Case {
        float health;
        const char* shown;
    };
    // Health -1 must read "LIVES: 0": the number on screen stops at zero.
    for (const Case& c :
         {Case{2, "LIVES: 2"}, Case{5, "LIVES: 5"}, Case{0, "LIVES: 0"}, Case{-1, "LIVES: 0"}}) {
        health->SetHealth(c.health);
        display->OnSpaceShipHealthChanged(Event::RecordNow(*ship));
        EXPECT_EQ(lives->text, c.shown);
    }
}

TEST_F(PlayStatusDisplayTest, ShowsTheScoreHeldWhenToldItChanged) {
    score.SetValue(1250);
    EXPECT_EQ(scoreText->text, "SCORE: 0") << "the holder tells nobody";
    // The record names the ship and carries no score, so 1250 can only be read from the holder.
    display->OnScoreChanged(Event::RecordNow(*ship));
    EXPECT_EQ(scoreText->text, "SCORE: 1250");
}

TEST_F(PlayStatusDisplayTest, ShowsTheGameOverMessageAtGameOver) {
    Frames(1);
    EXPECT_FALSE(gameOver->sceneObject().activeInHierarchy());
    display->OnGameOver(Event::RecordNow(*ship));
    EXPECT_TRUE(gameOver->sceneObject().activeInHierarchy());
    // A second call must leave the message up; a handler that toggled the object would hide it
    // again.
    display->OnGameOver(Event::RecordNow(*ship));
    EXPECT_TRUE(gameOver->sceneObject().activeInHierarchy());
}

}  // namespace
