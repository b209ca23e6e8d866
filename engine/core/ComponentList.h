#pragma once

#include <functional>
#include <vector>

namespace engine {

class Component;

// Every component of the scene in creation order, and the passes of hooks over the live ones.
// Components added during a pass wait for the next one.
class ComponentList {
public:
    void Add(Component& component);
    // Forgets the components of removed objects, while those objects still exist.
    void ForgetRemoved();

    // PhysicsUpdate of the components that have had their OnStart.
    void PhysicsUpdate();
    // OnStart of the components that have not started yet.
    void Start();
    // Update of the components that have started.
    void Update();
    void FocusChanged(bool focused);
    void Quit();

private:
    void ForEachLive(const char* hook, const std::function<void(Component&)>& f);

    std::vector<Component*> components_;
};

}  // namespace engine
