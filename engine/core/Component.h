#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class SceneObject;
class Engine;

// A behaviour attached to a scene object. The engine calls its hooks in the order of the frame:
// OnCreate and OnEnable when it becomes live, OnStart before its first Update, PhysicsUpdate on
// every fixed step, OnDisable and OnDestroy when it goes.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    // On an object yet: a component is made before it is added to one.
    bool attached() const { return owner_ != nullptr; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an active object that is not being removed: its hooks run.
    bool isActiveAndEnabled() const { return live_; }

    // Runs the first advance of the sequence at once; it stops when stopped by its handle or when
    // this component is disabled or destroyed. Returns an empty handle when the component is
    // not live (the sequence is dropped, as it could never run).
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    // "TypeName on 'object name'", for log lines.
    std::string Describe() const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnOverlapEnter(SceneObject& /*other*/) {}
    virtual void OnOverlapExit(SceneObject& /*other*/) {}
    virtual void OnContactEnter(SceneObject& /*other*/) {}
    virtual void OnContactExit(SceneObject& /*other*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    // Every frame and every fixed step, for the components whose class defines them. These
    // defaults tell the engine that it does not, so that its passes leave the component out
    // from then on; being private, an override cannot call them by mistake.
    virtual void Update() { updateLeftAlone_ = true; }
    virtual void PhysicsUpdate() { physicsUpdateLeftAlone_ = true; }

    friend class SceneObject;
    friend class ComponentList;
    friend class ObjectLifetime;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool updateLeftAlone_ = false;
    bool physicsUpdateLeftAlone_ = false;
    // Its place in the creation order of the engine's components, and the passes it is in.
    std::uint64_t order_ = 0;
    bool inUnstarted_ = false;
    bool inUpdating_ = false;
    bool inStepping_ = false;
};

}  // namespace engine
