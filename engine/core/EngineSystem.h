#pragma once

#include <memory>
#include <vector>

namespace engine {

// A part of the runtime that lives outside the core (input, physics, drawing) and takes its
// turn in the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Before the physics steps: read input.
    virtual void BeginFrame() {}
    // One fixed physics step of `dt` game seconds, after the components' PhysicsUpdate hooks.
    virtual void FixedStep(float /*dt*/) {}
    // After objects were removed or deactivated: deliver what their going caused.
    virtual void AfterRemoval() {}
    virtual void Render() {}
};

// The systems in the order they were added, which is the order of their turns.
using EngineSystems = std::vector<std::unique_ptr<EngineSystem>>;

}  // namespace engine
