#include "game/Core/AudioEffect.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AudioSource.h"
#include "game/Core/SettingsReader.h"

void AudioEffect::OnStart() {
    Play();
}

// Without a settings reader of a live scene, the cue stays silent.
void AudioEffect::Play() {
    Core::SettingsReader* reader = Core::SettingsReader::GetInstance().tryGet();
    if (reader != nullptr &&
        engine::Required(reader->GameSettings(), "the reader's settings").SoundOn()) {
        engine::AudioSource::PlayClipAtPoint(Clip, sceneObject().position(), 1);
    }
}
