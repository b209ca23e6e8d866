#include "engine/physics/detail/MovedBodies.h"

#include <algorithm>

#include "engine/physics/detail/Body.h"

namespace engine::detail {

// What an object calls when it moves: the bodies it stands for, once for each reason (the
// owner of a body is mostly its collider's object as well).
class MovedBodies::ObjectWatch : public MoveWatcher {
public:
    explicit ObjectWatch(MovedBodies& moved) : moved_(moved) {}

    void ObjectMoved() override {
        for (Body* body : bodies) {
            moved_.Add(*body);
        }
    }

    std::vector<Body*> bodies;

private:
    MovedBodies& moved_;
};

void MovedBodies::Watch(SceneObject& object, Body& body) {
    std::unique_ptr<ObjectWatch>& watch = watches_[&object];
    if (watch == nullptr) {
        watch = std::make_unique<ObjectWatch>(*this);
        object.setMoveWatcher(watch.get());
    }
    watch->bodies.push_back(&body);
}

void MovedBodies::Unwatch(SceneObject& object, Body& body) {
    auto found = watches_.find(&object);
    if (found == watches_.end()) {
        return;
    }
    std::vector<Body*>& bodies = found->second->bodies;
    auto one = std::find(bodies.begin(), bodies.end(), &body);
    if (one != bodies.end()) {
        bodies.erase(one);
    }
    if (bodies.empty()) {
        object.setMoveWatcher(nullptr);
        watches_.erase(found);
    }
}

void MovedBodies::Forget(Body& body) {
    if (body.listedAsMoved_) {
        std::erase(list_, &body);
        body.listedAsMoved_ = false;
    }
}

void MovedBodies::Add(Body& body) {
    if (!body.listedAsMoved_) {
        body.listedAsMoved_ = true;
        list_.push_back(&body);
    }
}

const std::vector<Body*>& MovedBodies::InOrder() {
    std::sort(list_.begin(), list_.end(),
              [](const Body* a, const Body* b) { return a->number() < b->number(); });
    return list_;
}

void MovedBodies::Clear() {
    for (Body* body : list_) {
        body->listedAsMoved_ = false;
    }
    list_.clear();
}

}  // namespace engine::detail
