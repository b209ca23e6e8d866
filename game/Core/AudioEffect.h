#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/AudioClip.h"

// A one-shot sound where and when its object starts, while the player's sound switch is on. The
// sound plays to its end whatever becomes of the object.
class AudioEffect : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> Clip;

    // The cue on demand, under the same switch: for a cue that answers an event rather than an
    // object's start (a disabled one never plays on its own).
    void Play();

protected:
    void OnStart() override;
};
