/*
 * Update toggles the sprites whenever an interval has passed and disables the component once the
 * blink time is over; OnDisable then shows them again.
 */
#include "game/Effects/SpriteBlinkEffect.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/Effects/PhaseClock.h"

void SpriteBlinkEffect::OnEnable() {
    startTime = PhaseClock::Now();
}

void SpriteBlinkEffect::Update() {
    if (PhaseClock::Reached(lastBlink + BlinkInterval)) {
        engine::Ref<engine::Sprite> own(sceneObject().GetComponent<engine::Sprite>());
        // The object's own sprite decides the new state for all, which brings children that
        // differed back in step.
        Show(!engine::Required(own, "the Sprite to blink").shown);
        lastBlink = PhaseClock::Now();
    }
    if (!PhaseClock::Running(startTime, BlinkTime)) {
        SetEnabled(false);
    }
}

void SpriteBlinkEffect::OnDisable() {
    // A blink can be cut off in its hidden half.
    Show(true);
}

void SpriteBlinkEffect::Show(bool shown) {
    if (auto* own = sceneObject().GetComponent<engine::Sprite>()) {
        own->shown = shown;
    }
    if (!IncludeChildren) {
        return;
    }
    for (engine::SceneObject* child : sceneObject().children()) {
        for (auto* sprite : child->GetComponentsInChildren<engine::Sprite>()) {
            sprite->shown = shown;
        }
    }
}
