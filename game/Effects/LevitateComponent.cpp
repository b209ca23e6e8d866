/*
 * Each frame places the object between the current leg's two ends by elapsed time; a finished
 * leg's end becomes the next one's start.
 */
#include "game/Effects/LevitateComponent.h"

#include "engine/core/SceneObject.h"
#include "game/Effects/PhaseClock.h"

void LevitateComponent::OnStart() {
    startTime = PhaseClock::Now();
    startPosition = sceneObject().localPosition();
    targetPosition = startPosition + Amplitude;
}

void LevitateComponent::Update() {
    sceneObject().setLocalPosition(engine::Lerp(startPosition, targetPosition,
                                                PhaseClock::Progress(startTime, TimeToLevitate)));
    if (!PhaseClock::Running(startTime, TimeToLevitate)) {
        sceneObject().setLocalPosition(targetPosition);
        startPosition = targetPosition;
        // From 0 with an Amplitude of 2, the targets run 2, 0, 2.
        targetPosition = startPosition - Amplitude * dir;
        dir = -dir;
        startTime = PhaseClock::Now();
    }
}
