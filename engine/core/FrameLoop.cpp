/*
 * Runs one frame by calling systems, components, sequences, timers and object removal in a fixed
 * order. Time is set first because the later steps read it, and removal comes last, so objects
 * destroyed during the frame still exist for rendering.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/ComponentList.h"
#include "engine/core/ObjectLifetime.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/core/TimerQueue.h"

namespace engine {

FrameLoop::FrameLoop(const EngineSystems& systems, ComponentList& components,
                     SequenceRunner& sequences, TimerQueue& timers, ObjectLifetime& lifetime)
    : systems_(systems),
      components_(components),
      sequences_(sequences),
      timers_(timers),
      lifetime_(lifetime) {}

void FrameLoop::Run(float realDelta, Scene& scene) {
    Time::BeginFrame(realDelta);
    for (auto& s : systems_) {
        s->BeginFrame();
    }
    RunPhysics();
    components_.Start();
    components_.Update();
    sequences_.ResumeDue();
    timers_.RunDue();
    for (auto& s : systems_) {
        s->Render();
    }
    lifetime_.ProcessDestroys(scene);
}

void FrameLoop::RunPhysics() {
    physicsAccumulator_ += Time::deltaTime();
    float frameDelta = Time::deltaTime();
    // Whatever is left over carries into the next frame. The tolerance lets a step run that is
    // short only by rounding, so the remainder can dip slightly below zero.
    while (physicsAccumulator_ >= Time::kFixedDeltaTime - Time::kDueTolerance) {
        physicsAccumulator_ -= Time::kFixedDeltaTime;
        Time::SetDelta(Time::kFixedDeltaTime);
        components_.PhysicsUpdate();
        for (auto& s : systems_) {
            s->FixedStep(Time::kFixedDeltaTime);
        }
    }
    // The steps replaced the delta with the fixed one; Update and what follows need the frame's
    // own.
    Time::SetDelta(frameDelta);
}

}  // namespace engine
