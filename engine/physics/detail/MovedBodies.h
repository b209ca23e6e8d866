#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine::detail {

class Body;

// The bodies whose objects moved since the simulation last brought the bodies in line. The
// objects a body stands for (its owner and its colliders' objects) tell it of their moves as
// they happen, so that a query after one alien's step syncs that alien's body rather than
// asking every body whether it moved.
class MovedBodies {
public:
    MovedBodies();
    ~MovedBodies();
    MovedBodies(const MovedBodies&) = delete;
    MovedBodies& operator=(const MovedBodies&) = delete;

    // Numbers the bodies in the order they are made, the order they are synced in, so that
    // Box2D meets their moves in the same order on every run.
    std::uint64_t NextNumber() { return ++made_; }
    // `body` counts as moved whenever `object` moves, until unwatched as often as watched.
    void Watch(SceneObject& object, Body& body);
    void Unwatch(SceneObject& object, Body& body);
    // Puts the body on the list, once until the next sync.
    void Add(Body& body);
    // A body going away leaves the list.
    void Forget(Body& body);

    bool empty() const { return list_.empty(); }
    // The bodies that moved, in the order they were made; `made` has every body in that order.
    const std::vector<Body*>& InOrder(const std::vector<std::unique_ptr<Body>>& made);
    // After a sync, nothing has moved.
    void Clear();

private:
    class ObjectWatch;
    // Above this many bodies for each moved one, sorting the moved ones costs less than looking
    // at every body.
    static constexpr std::size_t kPickOutRatio = 8;
    // Points the object at whom it tells of its moves.
    static void Tell(SceneObject& object, ObjectWatch& watch);

    std::vector<Body*> list_;
    std::uint64_t lastNumber_ = 0;
    bool inOrder_ = true;
    std::unordered_map<const SceneObject*, std::unique_ptr<ObjectWatch>> watches_;
    std::uint64_t made_ = 0;
};

}  // namespace engine::detail
