/*
 * Makes the shared assets once, at the first Get, and hands them to scenes.
 */
#include "content/GameAssets.h"

namespace content {

GameAssets& GameAssets::Get() {
    static GameAssets assets;
    return assets;
}

void GameAssets::UseIn(engine::Scene& scene) const {
    for (const std::shared_ptr<engine::Asset>& asset : all_) {
        scene.Use(asset);
    }
}

}  // namespace content
