#include "content/Scenes.h"

namespace content {

void RegisterScenes(engine::Engine& engine, const PlaySceneOptions& play) {
    engine.RegisterScene(kPlayScene, "Play",
                         [play](engine::Scene& scene) { BuildPlayScene(scene, play); });
}

std::map<int, std::string> SceneNames() {
    engine::Engine probe;
    RegisterScenes(probe, {});
    return probe.SceneNames();
}

}  // namespace content
