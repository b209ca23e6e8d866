#include "content/MusicBuilder.h"

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Sounds.h"
#include "content/Tuning.h"
#include "engine/platform/AudioSource.h"

namespace content {

Core::MusicController& BuildMusic(engine::Scene& scene) {
    engine::SceneObject& player = scene.CreateObject("Music");
    player.AddComponent<engine::AudioSource>().setMusic(true);
    auto& music = player.AddComponent<Core::MusicController>();
    music.clips = Sounds::Get().music;
    music.maxVolume = tuning::kMusicVolume;
    return music;
}

void BuildPlayMusic(engine::Scene& scene) {
    Core::MusicController& music = BuildMusic(scene);
    Listen(music.sceneObject(), GameAssets::Get().gameOver)
        .Response.Add(&music, &Core::MusicController::OnGameOver);
}

}  // namespace content
