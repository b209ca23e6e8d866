#pragma once

namespace engine {

// Hears of an object's moves: a part of the runtime outside the core (physics) that keeps
// something of its own in step with a few objects, and would rather be told than ask them all.
class MoveWatcher {
public:
    // The watched object, or one above it, was moved, turned, scaled or re-parented. It may be
    // told several times before it looks.
    virtual void ObjectMoved() = 0;

protected:
    ~MoveWatcher() = default;
};

}  // namespace engine
