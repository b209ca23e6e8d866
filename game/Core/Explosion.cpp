/*
 * Plays the neighbouring audio source's clip at the object's position on start.
 */
#include "game/Core/Explosion.h"

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AudioSource.h"
#include "game/Core/MusicController.h"

namespace Core {

void Explosion::OnStart() {
    // Tested before the source is looked up, so with sound off a missing source goes unnoticed.
    if (!MusicController::isSoundOn) {
        return;
    }
    engine::Ref<engine::AudioSource> source(sceneObject().GetComponent<engine::AudioSource>());
    engine::AudioSource::PlayClipAtPoint(engine::Required(source, "AudioSource").clip(),
                                         sceneObject().position());
}

}  // namespace Core
