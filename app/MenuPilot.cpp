/*
 * Plays through the menu and the game scene by pressing Enter from BeginFrame. A key pressed in
 * one frame is released at the start of the next; then the scene's index decides what to do,
 * unless an interstitial is up, which restarts the wait. lookingSince_ sets the pace: Look
 * restarts it and Thought tells whether enough time has passed.
 */
#include "app/MenuPilot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/GUI/GUIController.h"

namespace app {

namespace {

constexpr int kMainMenuScene = 0;
constexpr int kPlayScene = 2;

GUI::GUIController* FindScreen() {
    for (const auto& object : engine::Engine::Get().scene().objects()) {
        if (auto* gui = object->GetComponent<GUI::GUIController>()) {
            return gui;
        }
    }
    return nullptr;
}

}  // namespace

MenuPilot::MenuPilot(int games, const engine::LocalAds& ads, GameEnded onGameEnded)
    : games_(games), ads_(ads), onGameEnded_(std::move(onGameEnded)) {}

void MenuPilot::BeginFrame() {
    if (keyDown_) {
        engine::Input::ReleaseKey(engine::Key::Enter);
        keyDown_ = false;
    }
    engine::Scene& scene = engine::Engine::Get().scene();
    if (scene.objects().empty()) {
        return;
    }
    // When the object is gone, another screen has been loaded, even if its index is the same, as
    // after a restart.
    if (!screen_.exists()) {
        screen_ = scene.objects().front().get();
        lookingSince_ = engine::Time::realTimeAsDouble();
        gameEnded_ = false;
    }
    if (ads_.interstitialShown()) {
        Look();
        return;
    }
    if (scene.index() == kMainMenuScene) {
        OnMenu();
    } else if (scene.index() == kPlayScene) {
        InGame();
    }
}

void MenuPilot::OnMenu() {
    if (!Thought()) {
        return;
    }
    if (gamesPlayed_ >= games_) {
        engine::Engine::Get().Quit();
        return;
    }
    // Again after a while, should the press not have been heard.
    Press();
    Look();
}

void MenuPilot::InGame() {
    GUI::GUIController* gui = FindScreen();
    if (gui == nullptr) {
        return;
    }
    if (gui->IsPaused()) {
        Press();
        return;
    }
    if (!gui->IsGameOver()) {
        // Restarted during play, so the wait is counted from the game over.
        Look();
        return;
    }
    if (!Thought()) {
        return;
    }
    // Enter may be pressed again on the same game-over screen; the flag keeps that game from being
    // counted twice.
    if (!gameEnded_) {
        gameEnded_ = true;
        onGameEnded_(++gamesPlayed_);
    }
    Press();
    Look();
}

void MenuPilot::Press() {
    engine::Input::PressKey(engine::Key::Enter);
    keyDown_ = true;
}

bool MenuPilot::Thought() const {
    return engine::Time::realTimeAsDouble() - lookingSince_ >= kThinkSeconds;
}

void MenuPilot::Look() {
    lookingSince_ = engine::Time::realTimeAsDouble();
}

}  // namespace app
