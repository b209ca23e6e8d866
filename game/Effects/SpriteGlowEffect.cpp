#include "game/Effects/SpriteGlowEffect.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "game/Effects/PhaseClock.h"

void SpriteGlowEffect::OnStart() {
    if (PlayOnStart) {
        RunEffect();
    }
}

void SpriteGlowEffect::OnDisable() {
    if (glowSequence) {
        DisableEffect();
    }
}

void SpriteGlowEffect::RunEffect() {
    if (glowSequence) {
        DisableEffect();
    }
    spriteRenderer = sceneObject().GetComponent<engine::Sprite>();
    baseColor = engine::Required(spriteRenderer, "the Sprite to glow").color;
    glowSequence = StartSequence(Glow());
}

void SpriteGlowEffect::DisableEffect() {
    StopSequence(glowSequence);
    if (engine::Sprite* sprite = spriteRenderer.tryGet()) {
        sprite->color = baseColor;
    }
}

// The blend factor is the flash's remaining time in seconds, clamped: a flash of a second or
// more holds the full colour until its last second. Every pass waits a frame, so a repeating
// flash of no length cannot spin within one.
engine::Sequence SpriteGlowEffect::Glow() {
    float startTime = PhaseClock::Now();
    for (;;) {
        if (PhaseClock::Reached(startTime + CooloutTime)) {
            if (!Repeat) {
                spriteRenderer->color = baseColor;
                co_return;
            }
            startTime = PhaseClock::Now();
        }
        spriteRenderer->color =
            engine::Lerp(baseColor, Color, startTime + CooloutTime - PhaseClock::Now());
        co_await engine::NextFrame{};
    }
}
