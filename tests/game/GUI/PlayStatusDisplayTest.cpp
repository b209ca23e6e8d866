#include "game/GUI/PlayStatusDisplay.h"

#include <gtest/gtest.h>

#include "game/Core/HealthComponent.h"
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
        over.SetActive(false);
        display = &canvas.AddComponent<GUI::PlayStatusDisplay>();
        display->LivesText = lives;
        display->GameOverText = gameOver;
        ship = &Create("Ship");
        health = &ship->AddComponent<Core::HealthComponent>();
    }

    engine::Text* lives = nullptr;
    engine::Text* gameOver = nullptr;
    GUI::PlayStatusDisplay* display = nullptr;
    engine::SceneObject* ship = nullptr;
    Core::HealthComponent* health = nullptr;
};

TEST_F(PlayStatusDisplayTest, ShowsTheShipsLivesNeverBelowZero) {
    struct Case {
        float health;
        const char* shown;
    };
    for (const Case& c :
         {Case{2, "LIVES: 2"}, Case{5, "LIVES: 5"}, Case{0, "LIVES: 0"}, Case{-1, "LIVES: 0"}}) {
        health->SetHealth(c.health);
        display->OnSpaceShipHealthChanged(Event::RecordNow(*ship));
        EXPECT_EQ(lives->text, c.shown);
    }
}

TEST_F(PlayStatusDisplayTest, ShowsTheGameOverMessageAtGameOver) {
    Frames(1);
    EXPECT_FALSE(gameOver->sceneObject().activeInHierarchy());
    display->OnGameOver(Event::RecordNow(*ship));
    EXPECT_TRUE(gameOver->sceneObject().activeInHierarchy());
    display->OnGameOver(Event::RecordNow(*ship));
    EXPECT_TRUE(gameOver->sceneObject().activeInHierarchy());
}

}  // namespace
