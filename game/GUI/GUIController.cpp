/*
 * Turns the play scene's events into screen text and runs the pause through the engine's time
 * scale. The pause button, the held pause action and a lost focus all end in PauseGame(bool),
 * which sets the time scale, raises the matching event and makes or destroys the banner. The
 * interstitial is created and loaded in OnCreate, well ahead of Restart, which shows it before
 * loading the main menu. The flags isPaused and isGameOver decide which requests take effect.
 */
#include "game/GUI/GUIController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Input.h"
#include "game/Core/ControlBindings.h"
#include "game/Event/Records.h"
#include "game/GUI/ScreenReadouts.h"
#include "game/Skillshot/SkillEvent.h"

namespace GUI {

namespace {

constexpr int kMainMenuScene = 0;
// The lives shown before the ship first tells its health.
constexpr int kStartingLives = 3;

}  // namespace

void GUIController::OnCreate() {
    // The template is a member and not a compile-time constant, so fmt takes it only through
    // fmt::runtime; the first text is "LIVES: 3".
    ShowLives(fmt::format(fmt::runtime(_livesTemplate), kStartingLives));
    engine::Required(RestartButton, "RestartButton").onClick.Add(this, &GUIController::Restart);
    // The cast picks the toggle without arguments from the two PauseGame overloads.
    engine::Required(PauseButton, "PauseButton")
        .onClick.Add(this, static_cast<void (GUIController::*)()>(&GUIController::PauseGame));
    engine::Ads& ads = engine::Ads::Current();
    ads.Initialize([] {});
    interstitialAd = ads.CreateInterstitial(InterstitialAdUnitId);
    interstitialAd->LoadAd(engine::AdRequest{});
}

void GUIController::Update() {
    // Held, asked every frame; on the phone the back key reports as escape, the pause key
    // unless the player bound another.
    bool pauseHeld = Core::ControlBindings::Held(Core::Action::Pause);
    // The action may stay held for many frames, so it can only start a pause; a toggle here would
    // flip the state on each of them.
    if (pauseHeld && !isPaused) {
        PauseGame(true);
    }
}

void GUIController::OnFocusChanged(bool focused) {
    if (!focused) {
        PauseGame(true);
    }
}

void GUIController::PauseGame() {
    PauseGame(!isPaused);
}

void GUIController::PauseGame(bool pause) {
    // Losing focus while already paused stops here, so it raises no second event and makes no
    // second banner.
    if (isGameOver || pause == isPaused) {
        return;
    }
    engine::Time::setTimeScale(pause ? 0.0f : 1.0f);
    // Set before the events are raised, so a listener asking IsPaused gets the new state.
    isPaused = pause;
    if (engine::SceneObject* marker = PauseMarker.tryGet()) {
        marker->SetActive(pause);
    }
    if (pause) {
        Raise(GamePausedEvent, "GamePausedEvent");
        ShowPauseBanner();
    } else {
        Raise(GameUnpausedEvent, "GameUnpausedEvent");
        DestroyPauseBanner();
    }
}

void GUIController::ShowPauseBanner() {
    // Each pause makes its own banner, whose pointer replaces the previous one.
    PauseBanner = engine::Ads::Current().CreateBanner(BannerAdUnitId, engine::AdSize::Banner(),
                                                      engine::AdPosition::Top);
    PauseBanner->LoadAd(engine::AdRequest{});
    PauseBanner->Show();
}

void GUIController::DestroyPauseBanner() {
    // Null until the first pause, so a restart without one has nothing to destroy.
    if (PauseBanner) {
        PauseBanner->Destroy();
    }
}

void GUIController::OnGameOver(const Event::GameEventArgsPtr&) {
    // From here on PauseGame ignores every request until Restart clears the flag.
    isGameOver = true;
    engine::Required(GameOverText, "GameOverText").sceneObject().SetActive(true);
    engine::Required(RestartButton, "RestartButton").sceneObject().SetActive(true);
}

void GUIController::Restart() {
    Raise(GameRestartedEvent, "GameRestartedEvent");
    DestroyPauseBanner();
    engine::Required(interstitialAd, "interstitialAd").Show();
    isGameOver = false;
    // Undoes the 0 that a pause may have set; the scale belongs to the engine's clock and not to
    // this object.
    engine::Time::setTimeScale(1);
    engine::Engine::Get().LoadScene(kMainMenuScene);
}

void GUIController::OpenMainMenu() {
    engine::Engine::Get().LoadScene(kMainMenuScene);
}

void GUIController::OnScoreChanged(const Event::GameEventArgsPtr&) {
    engine::Required(TextPoints, "TextPoints").text =
        fmt::format("POINTS: {0}", engine::Required(ScoreHolder, "ScoreHolder").Value());
}

void GUIController::OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& eventArgs) {
    ShowLives(LivesLine(_livesTemplate, eventArgs));
}

void GUIController::OnSkilleventDone(const Event::SkillshotEventArgsPtr& eventArgs) {
    // One record feeds two texts: a skill worth 50 floats as its name and "+50", while the
    // standing line reads its name and ": 50 points".
    FloatingText label = SkillEventLabel(eventArgs);
    DisplayText(label.text, label.position);
    const Skillshot::SkillEvent& skillEvent = *eventArgs->SkillEvent();
    engine::Required(TextSkillshot, "TextSkillshot").text =
        fmt::format("{0}: {1} points", skillEvent.GetRepr(), skillEvent.GetPoints());
}

void GUIController::OnUpgradeColelcted(const Event::GameEventArgsPtr& eventArgs) {
    FloatingText label = CollectedUpgrade(eventArgs);
    DisplayText(label.text, label.position);
}

void GUIController::DisplayText(const std::string& text, engine::Vec2 position) {
    FloatLabel(SkillshotText, engine::Required(canvas, "canvas"), text, position);
}

void GUIController::ShowLives(const std::string& lives) {
    engine::Required(LivesText, "LivesText").text = lives;
}

// Each raise gets a fresh record with this object as sender; `what` is the name given to Required
// for the channel.
void GUIController::Raise(const std::shared_ptr<Event::GameEvent>& channel, const char* what) {
    engine::Required(channel, what).Raise(Event::RecordNow(sceneObject()));
}

}  // namespace GUI
