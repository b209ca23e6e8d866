#pragma once

#include <unordered_set>
#include <vector>

namespace engine {

class Component;

// Every component of the scene in creation order, and the passes of hooks over the live ones.
// Components added during a pass wait for the next one. Each pass walks only the components it
// may concern: those not started yet, and those whose class has an Update or a PhysicsUpdate.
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
    // Every hook of every frame passes here, so the call is inlined rather than type-erased.
    template <class F>
    void ForEachLive(const char* hook, F&& f);

    // A pass over `list` with `hook`, then the list without those `done` says it is done with.
    static bool LeftAlone(Component& c, bool& said, std::unordered_set<const void*>& types);
    template <class Call, class Done>
    static void Pass(std::vector<Component*>& list, const char* hook, Call call, Done done);

    std::vector<Component*> components_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Component*> stepping_;
    // The classes whose components are known to leave Update or PhysicsUpdate alone.
    std::unordered_set<const void*> updateLeftAloneBy_;
    std::unordered_set<const void*> physicsUpdateLeftAloneBy_;
};

}  // namespace engine
