/*
 * RunEffect notes the sprite's colour and starts a sequence that blends from it towards Color each
 * frame; DisableEffect stops that and restores the colour.
 */
#include "game/Effects/SpritePulseEffect.h"

#include <cmath>

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "game/Effects/PhaseClock.h"

namespace {

// 0 at every even second of game time, 1 at every odd one.
float Triangle(float now) {
    // At 0.5 this gives 1 - |0.5 - 1| = 0.5; at 3.25, 1 - |1.25 - 1| = 0.75.
    return 1 - std::fabs(std::fmod(now, 2.0f) - 1);
}

}  // namespace

void SpritePulseEffect::OnEnable() {
    if (PlayOnStart) {
        RunEffect();
    }
}

void SpritePulseEffect::OnDisable() {
    if (pulseSequence) {
        DisableEffect();
    }
}

void SpritePulseEffect::RunEffect() {
    if (pulseSequence) {
        // Restores the colour before it is read below; otherwise a half-blended one would become
        // the new base.
        DisableEffect();
    }
    spriteRenderer = sceneObject().GetComponent<engine::Sprite>();
    baseColor = engine::Required(spriteRenderer, "the Sprite to pulse").color;
    pulseSequence = StartSequence(Pulse(baseColor));
}

void SpritePulseEffect::DisableEffect() {
    StopSequence(pulseSequence);
    if (engine::Sprite* sprite = spriteRenderer.tryGet()) {
        sprite->color = baseColor;
    }
}

engine::Sequence SpritePulseEffect::Pulse(engine::Color base) {
    for (;;) {
        spriteRenderer->color = engine::Lerp(base, Color, Triangle(PhaseClock::Now()));
        co_await engine::NextFrame{};
    }
}
