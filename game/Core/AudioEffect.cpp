#include "game/Core/AudioEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/AudioSource.h"
#include "game/Core/SettingsReader.h"

// Without a settings reader of a live scene, the cue stays silent.
void AudioEffect::OnStart() {
    Core::SettingsReader* reader = Core::SettingsReader::GetInstance();
    if (reader != nullptr && reader->GameSettings().SoundOn()) {
        engine::AudioSource::PlayClipAtPoint(Clip, sceneObject().position(), 1);
    }
}
