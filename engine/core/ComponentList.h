#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;

// Every component of the scene in creation order, and the passes of hooks over the live ones.
// Components added during a pass wait for the next one. Each pass walks only the components it
// may concern: live ones not started yet, and live ones whose class has an Update or a
// PhysicsUpdate. A component that stops being live leaves the passes at the end of the next one
// and comes back, in its place, when it is live again: pools keep many idle objects that no
// frame should have to walk past.
class ComponentList {
public:
    ComponentList();

    void Add(Component& component);
    // The component has just gone live.
    void Revive(Component& component);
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
    // The components one pass walks, in creation order, and where a running pass stands, so
    // that a component coming back during the pass is met exactly when the full list would
    // have met it.
    struct Roster {
        explicit Roster(bool Component::*listedFlag) : listed(listedFlag) {}
        std::vector<Component*> items;
        std::size_t cursor = 0;
        bool passing = false;
        bool Component::*listed;
    };

    // Every hook of every frame passes here, so the call is inlined rather than type-erased.
    template <class F>
    void ForEachLive(const char* hook, F&& f);

    // A pass over `roster` with `hook`, then the roster without those `done` says it is done
    // with and those no longer live.
    static bool LeftAlone(Component& c, bool& said, std::unordered_set<const void*>& types);
    template <class Call, class Done>
    void Pass(Roster& roster, const char* hook, Call call, Done done);
    void Rejoin(Roster& roster, Component& component);

    std::vector<Component*> components_;
    std::uint64_t nextOrder_ = 0;
    Roster unstarted_;
    Roster updating_;
    Roster stepping_;
    // The classes whose components are known to leave Update or PhysicsUpdate alone.
    std::unordered_set<const void*> updateLeftAloneBy_;
    std::unordered_set<const void*> physicsUpdateLeftAloneBy_;
};

}  // namespace engine
