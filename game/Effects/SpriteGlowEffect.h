#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

// A flash of `Color` on its object's sprite that cools back to the sprite's own colour over the
// last second of `CooloutTime`; once, or again and again with `Repeat`. Scenes call RunEffect
// (on a hit, a catch) or let it run when it starts.
class SpriteGlowEffect : public engine::Component {
public:
    engine::Color Color;
    float CooloutTime = 0;
    bool PlayOnStart = false;
    bool Repeat = false;

    // Starts a flash; one under way ends first, giving the sprite its colour back.
    void RunEffect();
    void DisableEffect();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Sequence Glow();

    engine::SequenceHandle glowSequence;
    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Color baseColor;
};
