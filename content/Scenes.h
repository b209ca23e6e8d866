#pragma once

#include "content/PlayScene.h"
#include "engine/core/Engine.h"

namespace content {

inline constexpr int kMainMenuScene = 0;
inline constexpr int kTutorialScene = 1;
inline constexpr int kPlayScene = 2;

// Registers every scene the game has with the engine.
void RegisterScenes(engine::Engine& engine, const PlaySceneOptions& play);

}  // namespace content
