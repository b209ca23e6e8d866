#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class ComponentList;
class ObjectLifetime;
class Scene;
class SequenceRunner;
class TimerQueue;

// The steps of one frame, in their fixed order: time, input, physics, start, update, sequences,
// delayed calls, render, the going of destroyed objects.
class FrameLoop {
public:
    FrameLoop(const EngineSystems& systems, ComponentList& components, SequenceRunner& sequences,
              TimerQueue& timers, ObjectLifetime& lifetime);

    // One frame of `realDelta` seconds of real time (capped at a third of a second).
    void Run(float realDelta, Scene& scene);
    // Drops the game time gathered towards the next physics step.
    void ResetPhysics() { physicsAccumulator_ = 0; }

private:
    void RunPhysics();

    const EngineSystems& systems_;
    ComponentList& components_;
    SequenceRunner& sequences_;
    TimerQueue& timers_;
    ObjectLifetime& lifetime_;
    double physicsAccumulator_ = 0;
};

}  // namespace engine
