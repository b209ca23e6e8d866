#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/IntValue.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventArgs.h"
#include "game/Event/SkillshotEventArgs.h"

namespace GUI {

// The screen of the play scene: lives and points, a floating label wherever a skill event is
// recognised or a power-up collected, the pause (button, escape key, the gamepad's start
// button, loss of focus) with a banner while paused, the game-over text and the restart button,
// and on restart an interstitial and the way back to the main menu.
class GUIController : public engine::Component {
public:
    std::shared_ptr<Event::GameEvent> GamePausedEvent;
    std::shared_ptr<Event::GameEvent> GameUnpausedEvent;
    std::shared_ptr<Event::GameEvent> GameRestartedEvent;
    engine::Ref<engine::Text> LivesText;
    // Its object is activated at game over and stands inactive before.
    engine::Ref<engine::Text> GameOverText;
    // Optional: shown while paused.
    engine::Ref<engine::SceneObject> PauseMarker;
    engine::Ref<engine::Text> TextPoints;
    // Names the last skill event.
    engine::Ref<engine::Text> TextSkillshot;
    // Its object is activated at game over and stands inactive before.
    engine::Ref<engine::Button> RestartButton;
    engine::Ref<engine::Button> PauseButton;
    // The parent of the floating labels.
    engine::Ref<engine::SceneObject> canvas;
    // The floating label: a text element and a SkilleventMarker.
    std::shared_ptr<engine::Template> SkillshotText;
    engine::Ref<Core::IntValue> ScoreHolder;
    // The ad unit identifiers of the pause banner and the interstitial, settings.
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;

    // Toggles the pause.
    void PauseGame();
    void PauseGame(bool isPaused);
    void Restart();
    // Straight to the main menu, touching nothing else; for a control of the scene.
    void OpenMainMenu();
    // A floating label at a world position.
    void DisplayText(const std::string& text, engine::Vec2 position);

    void OnGameOver(const Event::GameEventArgsPtr& eventArgs);
    void OnSkilleventDone(const Event::SkillshotEventArgsPtr& eventArgs);
    // The sender is the collected power-up.
    void OnUpgradeColelcted(const Event::GameEventArgsPtr& eventArgs);
    // The sender is the ship.
    void OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& eventArgs);
    // The record is not read: the score is in its holder.
    void OnScoreChanged(const Event::GameEventArgsPtr& eventArgs);

    bool IsPaused() const { return isPaused; }
    bool IsGameOver() const { return isGameOver; }
    const std::shared_ptr<engine::BannerView>& Banner() const { return PauseBanner; }
    const std::shared_ptr<engine::InterstitialAd>& Interstitial() const { return interstitialAd; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnFocusChanged(bool focused) override;

private:
    void Raise(const std::shared_ptr<Event::GameEvent>& channel, const char* what);
    void ShowPauseBanner();
    void DestroyPauseBanner();
    void ShowLives(const std::string& lives);

    std::string _livesTemplate = "LIVES: {0}";
    bool isPaused = false;
    bool isGameOver = false;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::BannerView> PauseBanner;
};

}  // namespace GUI
