/*
 * Puts a recorder on an object of its own and wires it to the start of spawning and the end of the
 * game. The level is stored as its name, fixed when the scene is built.
 */
#include "content/ScoreFactsBuilder.h"

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "game/Services/ScoreFactsRecorder.h"

namespace content {

void BuildScoreFacts(engine::Scene& scene, Core::Difficulty level) {
    const GameAssets& assets = GameAssets::Get();
    engine::SceneObject& host = scene.CreateObject("ScoreFacts");
    auto& recorder = host.AddComponent<Services::ScoreFactsRecorder>();
    recorder.Difficulty = Core::DifficultyName(level);
    using R = Services::ScoreFactsRecorder;
    Listen(host, assets.spawnStarted).Response.Add(&recorder, &R::OnSpawnStart);
    Listen(host, assets.gameOver).Response.Add(&recorder, &R::OnGameOver);
}

}  // namespace content
