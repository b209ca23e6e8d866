#pragma once

#include <map>
#include <string>

#include "content/PlayScene.h"
#include "engine/core/Engine.h"

namespace content {

inline constexpr int kMainMenuScene = 0;
inline constexpr int kTutorialScene = 1;
inline constexpr int kPlayScene = 2;

// Registers every scene the game has with the engine.
void RegisterScenes(engine::Engine& engine, const PlaySceneOptions& play);

// The scenes RegisterScenes gives an engine, by index: what a player may start in. Needs no
// engine running, and none may be running.
std::map<int, std::string> SceneNames();

}  // namespace content
