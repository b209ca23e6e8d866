#include "content/TutorialScene.h"

#include "content/GameAssets.h"
#include "content/ScreenTuning.h"
#include "content/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "game/Core/SettingsReader.h"

namespace content {

namespace {

constexpr int kMainMenuScene = 0;

void BackToMenu() {
    engine::Engine::Get().LoadScene(kMainMenuScene);
}

}  // namespace

void BuildTutorialScene(engine::Scene& scene) {
    namespace s = screen;
    const GameAssets& assets = GameAssets::Get();
    scene.Use(assets.gameSettings);
    scene.CreateObject("Settings").AddComponent<Core::SettingsReader>(assets.gameSettings);
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    AddText(scene, canvas, "Title", "FLIGHT SCHOOL", 64, {{0.5f, 0.5f}, {0, 200, 0}, {900, 90}},
            s::kGold);
    AddText(scene, canvas, "Steering",
            "STEER WITH THE ARROWS, A AND D, THE STICK,\nOR A TOUCH ON EITHER HALF OF THE SCREEN",
            26, {{0.5f, 0.5f}, {0, 60, 0}, {1000, 90}}, s::kText);
    AddText(scene, canvas, "Firing", "YOUR SHIP FIRES BY ITSELF. KEEP THEM ABOVE THE RED LINE.", 22,
            {{0.5f, 0.5f}, {0, -30, 0}, {1000, 40}}, s::kDim);
    engine::Button& back = AddButton(scene, canvas, "BackButton", "BACK", s::kMenuFontSize,
                                     {{0.5f, 0.5f}, {0, -150, 0}, s::kMenuButtonSize});
    back.onClick.Add(&back, BackToMenu);
    auto& focus = canvas.AddComponent<engine::FocusNavigator>();
    focus.Buttons = {&back};
    focus.onBack.Add(&focus, BackToMenu);
}

}  // namespace content
