/*
 * Puts a music player into a scene, and for the play scene also binds it to pause, resume and
 * game-over events. The second builder calls the first and adds its listeners to the same object.
 */
#include "content/MusicBuilder.h"

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Sounds.h"
#include "content/Tuning.h"
#include "engine/platform/AudioSource.h"

namespace content {

Core::MusicController& BuildMusic(engine::Scene& scene) {
    Sounds::Get().UseIn(scene);
    engine::SceneObject& player = scene.CreateObject("Music");
    // Marks the source as music before the controller joins it on the same object.
    player.AddComponent<engine::AudioSource>().setMusic(true);
    auto& music = player.AddComponent<Core::MusicController>();
    music.clips = Sounds::Get().music;
    music.maxVolume = tuning::kMusicVolume;
    return music;
}

void BuildPlayMusic(engine::Scene& scene) {
    Core::MusicController& music = BuildMusic(scene);
    const GameAssets& assets = GameAssets::Get();
    using M = Core::MusicController;
    engine::SceneObject& player = music.sceneObject();
    Listen(player, assets.gamePaused).Response.Add(&music, &M::OnGamePaused);
    Listen(player, assets.gameUnpaused).Response.Add(&music, &M::OnGameUnpaused);
    Listen(player, assets.gameOver).Response.Add(&music, &M::OnGameOver);
}

}  // namespace content
