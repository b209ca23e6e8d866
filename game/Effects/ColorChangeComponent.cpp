#include "game/Effects/ColorChangeComponent.h"

#include <cmath>

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/Effects/PhaseClock.h"

void ColorChangeComponent::OnStart() {
    startTime = PhaseClock::Now();
}

void ColorChangeComponent::Update() {
    // A gradient of no transition time holds its start colour rather than dividing by zero.
    float position =
        TransitionTime > 0 ? std::sin(PhaseClock::Since(startTime) / TransitionTime) : 0.0f;
    engine::Ref<engine::Sprite> sprite(sceneObject().GetComponent<engine::Sprite>());
    engine::Required(sprite, "the Sprite to colour").color = MyGradient.Evaluate(position);
}
