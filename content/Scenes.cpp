#include "content/Scenes.h"

#include "content/MainMenuScene.h"
#include "content/TutorialScene.h"

namespace content {

void RegisterScenes(engine::Engine& engine, const PlaySceneOptions& play) {
    engine.RegisterScene(kMainMenuScene, "MainMenu", BuildMainMenuScene);
    engine.RegisterScene(kTutorialScene, "Tutorial", BuildTutorialScene);
    engine.RegisterScene(kPlayScene, "Play",
                         [play](engine::Scene& scene) { BuildPlayScene(scene, play); });
}

std::map<int, std::string> SceneNames() {
    engine::Engine probe;
    RegisterScenes(probe, {});
    return probe.SceneNames();
}

}  // namespace content
