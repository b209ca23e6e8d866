/*
 * Registers the scenes by index, wrapping each builder so that the overlay is built after the
 * scene's own objects. The lambdas hold their own copies of the play options, because they run
 * later than the caller's call.
 */
#include "content/Scenes.h"

#include "content/DiagnosticsBuilder.h"
#include "content/MainMenuScene.h"
#include "content/TutorialScene.h"

namespace content {

namespace {

// Every scene carries the developer's overlay.
void Register(engine::Engine& engine, int index, const char* name,
              engine::Engine::SceneBuilder build) {
    engine.RegisterScene(index, name, [build](engine::Scene& scene) {
        build(scene);
        BuildDiagnostics(scene);
    });
}

}  // namespace

void RegisterScenes(engine::Engine& engine, const PlaySceneOptions& play) {
    Register(engine, kMainMenuScene, "MainMenu", BuildMainMenuScene);
    Register(engine, kTutorialScene, "Tutorial",
             [play](engine::Scene& scene) { BuildTutorialScene(scene, play.counts); });
    Register(engine, kPlayScene, "Play",
             [play](engine::Scene& scene) { BuildPlayScene(scene, play); });
}

std::map<int, std::string> SceneNames() {
    // A throwaway engine runs the same registration, so this list cannot drift from the real one.
    // Default options do, as no name depends on them.
    engine::Engine probe;
    RegisterScenes(probe, {});
    return probe.SceneNames();
}

}  // namespace content
