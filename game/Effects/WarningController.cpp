/*
 * Counts aliens in and out of the overlap area and switches the pulse effect only when the count
 * leaves zero or returns to it.
 */
#include "game/Effects/WarningController.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "game/Core/Alien.h"
#include "game/Effects/SpritePulseEffect.h"

void WarningController::OnOverlapEnter(engine::SceneObject& other) {
    if (other.GetComponent<Core::Alien>() == nullptr) {
        return;
    }
    // Tests the count before the increment: a second alien finds 1 and leaves the running pulse
    // alone.
    if (nAliens++ == 0) {
        SetPulsing(true);
    }
}

void WarningController::OnOverlapExit(engine::SceneObject& other) {
    if (other.GetComponent<Core::Alien>() == nullptr) {
        return;
    }
    if (nAliens-- == 1) {
        SetPulsing(false);
    }
}

void WarningController::SetPulsing(bool pulsing) {
    engine::Ref<SpritePulseEffect> pulse(sceneObject().GetComponent<SpritePulseEffect>());
    engine::Required(pulse, "the zone's SpritePulseEffect").SetEnabled(pulsing);
}
