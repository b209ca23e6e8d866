/*
 * Runs the scale cycle as a sequence, started on enable and stopped on disable, that writes one
 * blended scale a frame.
 */
#include "game/Effects/ShrinkEffect.h"

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "game/Effects/PhaseClock.h"
#include "game/Effects/ScaleCycle.h"

void ShrinkEffect::OnEnable() {
    shrinkSequence = StartSequence(Shrink());
}

void ShrinkEffect::OnDisable() {
    StopSequence(shrinkSequence);
}

engine::Sequence ShrinkEffect::Shrink() {
    engine::Ref<engine::SceneObject> target =
        applyToParent ? sceneObject().parent() : &sceneObject();
    engine::Required(target, applyToParent ? "the parent to shrink" : "the object to shrink");
    do {
        long cycleFrame = engine::Time::frameCount();
        // Read anew each cycle, so repeats without scaleBack compound: with a targetScale of 0.5,
        // a scale of 1 goes to 0.5, then 0.25.
        baseScale = target->localScale();
        for (const ScalePhase& phase :
             ScaleCycle(baseScale, baseScale * targetScale, timeToShrink, scaleBack)) {
            float start = PhaseClock::Now();
            while (PhaseClock::Running(start, phase.length)) {
                target->setLocalScale(
                    engine::Lerp(phase.from, phase.to, PhaseClock::Progress(start, phase.length)));
                co_await engine::NextFrame{};
            }
            // The last blend in the loop falls short of the end. Setting it exactly keeps a
            // repeating cycle from drifting, as the next one starts from this scale.
            target->setLocalScale(phase.to);
        }
        // A cycle of no length still leaves the frame to the rest of the game.
        if (continous && engine::Time::frameCount() == cycleFrame) {
            co_await engine::NextFrame{};
        }
    } while (continous);
}
