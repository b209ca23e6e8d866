/*
 * Runs a sequence, from enable to disable, that moves the object's scale through the phases of
 * ScaleCycle and keeps Other's scale at the same value minus Diff. Without continous it makes one
 * cycle and disables the component.
 */
#include "game/Effects/CoordinatedScaleEffect.h"

#include "engine/core/Required.h"
#include "game/Effects/PhaseClock.h"
#include "game/Effects/ScaleCycle.h"

void CoordinatedScaleEffect::OnEnable() {
    shrinkSequence = StartSequence(Scale());
}

void CoordinatedScaleEffect::OnDisable() {
    StopSequence(shrinkSequence);
}

void CoordinatedScaleEffect::SetScale(engine::Vec3 scale) {
    sceneObject().setLocalScale(scale);
    engine::Required(Other, "Other").setLocalScale(scale - Diff);
}

engine::Sequence CoordinatedScaleEffect::Scale() {
    do {
        long cycleFrame = engine::Time::frameCount();
        for (const ScalePhase& phase :
             ScaleCycle(sceneObject().localScale(), targetScale, timeToShrink, scaleBack)) {
            float start = PhaseClock::Now();
            while (PhaseClock::Running(start, phase.length)) {
                SetScale(
                    engine::Lerp(phase.from, phase.to, PhaseClock::Progress(start, phase.length)));
                co_await engine::NextFrame{};
            }
            // The loop above ends on time passed, so its last step may fall short of the phase's
            // end; this sets it exactly.
            SetScale(phase.to);
        }
        // If no phase waited for a frame, a continuous cycle would repeat within the same frame
        // forever and hang the game.
        if (continous && engine::Time::frameCount() == cycleFrame) {
            co_await engine::NextFrame{};
        }
    } while (continous);
    SetEnabled(false);
}
