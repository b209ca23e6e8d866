#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

// Pulses its object's sprite between its own colour and `Color` on the game clock's two-second
// triangle wave, from RunEffect (or every enable with `PlayOnStart`) until stopped.
class SpritePulseEffect : public engine::Component {
public:
    engine::Color Color;
    // Authored with the effect; the pulse's colours do not depend on it.
    float CooloutTime = 0;
    bool PlayOnStart = false;

    void RunEffect();
    // Stops the pulse and gives the sprite its colour back.
    void DisableEffect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence Pulse(engine::Color base);

    engine::SequenceHandle pulseSequence;
    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Color baseColor;
};
