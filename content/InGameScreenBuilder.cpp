/*
 * Builds the canvas of the play scene and hands its parts to one GUIController, which holds them
 * and hears the game's events. Widgets are created first and stored in the controller as plain
 * pointers, then its handlers are bound to the game's channels, and last the focus list is made
 * from its buttons. The pause panel, game-over text and restart button start inactive. Listeners
 * sit on the canvas object itself, next to the controller they call.
 */
#include "content/InGameScreenBuilder.h"

#include <memory>

#include "content/AdSettings.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/ScreenTuning.h"
#include "content/UiParts.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/WorldLabel.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/SkillshotEventListener.h"
#include "game/GUI/SkilleventMarker.h"

namespace content {

namespace {

using engine::SceneObject;
namespace s = screen;

// Returns the parent of the panel and both lines, so that switching this one object shows or hides
// them together.
SceneObject& BuildPauseMarker(engine::Scene& scene, SceneObject& canvas) {
    SceneObject& marker = scene.CreateObject("PauseMarker", &canvas);
    AddImage(scene, marker, "Panel", "", {{0.5f, 0.5f}, {}, s::kPausePanelSize}, s::kPanel);
    AddText(scene, marker, "Paused", "PAUSED", s::kPausedFontSize,
            {{0.5f, 0.5f}, s::kPausedPosition, {s::kPausePanelSize.x, 90}}, s::kText);
    AddText(scene, marker, "Hint", "PAUSE, ENTER OR A PLAYS ON", s::kHintFontSize,
            {{0.5f, 0.5f}, s::kPauseHintPosition, {s::kPausePanelSize.x, 30}}, s::kDim);
    marker.SetActive(false);
    return marker;
}

// Traffic runs both ways: listeners bring health, score, skill, upgrade and game-over events to
// the controller, and the three event fields give it the channels for pause, resume and restart.
void Wire(SceneObject& host, GUI::GUIController& gui) {
    const GameAssets& assets = GameAssets::Get();
    using G = GUI::GUIController;
    Listen(host, assets.shipHealthChanged).Response.Add(&gui, &G::OnSpaceShipHealthChanged);
    Listen(host, assets.scoreChanged).Response.Add(&gui, &G::OnScoreChanged);
    // The skill and upgrade channels need listeners of their own types, where the others use the
    // plain game event listener that Listen picks by default.
    Listen<Event::SkillshotEventListener>(host, assets.skillEventDone)
        .Response.Add(&gui, &G::OnSkilleventDone);
    Listen<Event::CollisionEventListener>(host, assets.upgradeHit)
        .Response.Add(&gui, &G::OnUpgradeColelcted);
    Listen(host, assets.gameOver).Response.Add(&gui, &G::OnGameOver);
    gui.GamePausedEvent = assets.gamePaused;
    gui.GameUnpausedEvent = assets.gameUnpaused;
    gui.GameRestartedEvent = assets.gameRestarted;
}

}  // namespace

std::shared_ptr<engine::Template> FloatingLabel() {
    // Built on the first call and shared by every later one, so all callers hold the same
    // template.
    static const auto label =
        std::make_shared<engine::Template>("SkillshotText", [](engine::SceneObject& root) {
            auto& text = root.AddComponent<engine::WorldLabel>("", screen::kLabelFontSize);
            text.size = screen::kLabelSize;
            text.color = screen::kGold;
            root.AddComponent<GUI::SkilleventMarker>();
        });
    return label;
}

GUI::GUIController& BuildInGameScreen(engine::Scene& scene, Core::IntValue& score) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& gui = canvas.AddComponent<GUI::GUIController>();
    gui.LivesText = &AddText(scene, canvas, "LivesText", "", s::kReadoutFontSize,
                             {s::kTopLeft, s::kLivesPosition, s::kReadoutBoxSize}, s::kText,
                             engine::TextAlign::Left);
    gui.TextPoints = &AddText(scene, canvas, "PointsText", "POINTS: 0", s::kReadoutFontSize,
                              {s::kTopRight, s::kPointsPosition, s::kReadoutBoxSize}, s::kText,
                              engine::TextAlign::Right);
    gui.TextSkillshot = &AddText(scene, canvas, "SkillshotStatus", "", s::kSkillLineFontSize,
                                 {s::kTopRight, s::kSkillLinePosition, s::kReadoutBoxSize},
                                 s::kGold, engine::TextAlign::Right);
    gui.PauseButton = &AddButton(scene, canvas, "PauseButton", "PAUSE", s::kPauseButtonFontSize,
                                 {s::kTopRight, s::kPauseButtonPosition, s::kPauseButtonSize});
    gui.PauseMarker = &BuildPauseMarker(scene, canvas);
    auto& gameOver =
        AddText(scene, canvas, "GameOverText", "GAME OVER", s::kGameOverFontSize,
                {{0.5f, 0.5f}, s::kGameOverPosition, s::kGameOverBoxSize}, s::kGameOverColor);
    // Switches off the text's whole object, while the pointer stored below stays valid for showing
    // it later.
    gameOver.sceneObject().SetActive(false);
    gui.GameOverText = &gameOver;
    auto& restart = AddButton(scene, canvas, "RestartButton", "RESTART", s::kRestartFontSize,
                              {{0.5f, 0.5f}, s::kRestartButtonPosition, s::kRestartButtonSize});
    restart.sceneObject().SetActive(false);
    gui.RestartButton = &restart;
    gui.canvas = &canvas;
    gui.SkillshotText = FloatingLabel();
    // The controller keeps a pointer to the score, so the holder must outlive it.
    gui.ScoreHolder = &score;
    gui.BannerAdUnitId = AdUnitIds::banner;
    gui.InterstitialAdUnitId = AdUnitIds::interstitial;
    Wire(canvas, gui);

    // Left and right steer the ship here, so only up and down move the focus.
    auto& focus = canvas.AddComponent<engine::FocusNavigator>();
    // The restart button is listed from the start although its object is still inactive here.
    focus.Buttons = {gui.PauseButton, gui.RestartButton};
    return gui;
}

}  // namespace content
