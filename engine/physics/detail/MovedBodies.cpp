#include "engine/physics/detail/MovedBodies.h"

#include <algorithm>

#include "engine/physics/detail/Body.h"

namespace engine::detail {

// The bodies an object stands for, each with the number of reasons it has (the owner of a body
// is mostly its collider's object as well). The object calls it when it moves if it stands for
// several; one body it calls straight, which saves a move a visit to memory of its own.
class MovedBodies::ObjectWatch : public MoveWatcher {
public:
    explicit ObjectWatch(MovedBodies& moved) : moved_(moved) {}

    void ObjectMoved() override {
        for (const Watcher& watcher : watchers_) {
            moved_.Add(*watcher.body);
        }
    }

    void Add(Body& body) {
        auto found = Find(body);
        if (found != watchers_.end()) {
            ++found->reasons;
        } else {
            watchers_.push_back({&body, 1});
        }
    }
    // True when no body watches any more.
    bool Remove(const Body& body) {
        auto found = Find(body);
        if (found != watchers_.end() && --found->reasons == 0) {
            watchers_.erase(found);
        }
        return watchers_.empty();
    }
    Body* OnlyBody() const { return watchers_.size() == 1 ? watchers_.front().body : nullptr; }

private:
    struct Watcher {
        Body* body;
        int reasons;
    };
    std::vector<Watcher>::iterator Find(const Body& body) {
        return std::find_if(watchers_.begin(), watchers_.end(),
                            [&](const Watcher& w) { return w.body == &body; });
    }

    MovedBodies& moved_;
    std::vector<Watcher> watchers_;
};

MovedBodies::MovedBodies() = default;

// The bodies, which leave their objects as they go, go first.
MovedBodies::~MovedBodies() = default;

void MovedBodies::Watch(SceneObject& object, Body& body) {
    std::unique_ptr<ObjectWatch>& watch = watches_[&object];
    if (watch == nullptr) {
        watch = std::make_unique<ObjectWatch>(*this);
    }
    watch->Add(body);
    Tell(object, *watch);
}

void MovedBodies::Unwatch(SceneObject& object, Body& body) {
    auto found = watches_.find(&object);
    if (found == watches_.end()) {
        return;
    }
    if (found->second->Remove(body)) {
        object.setMoveWatcher(nullptr);
        watches_.erase(found);
        return;
    }
    Tell(object, *found->second);
}

void MovedBodies::Tell(SceneObject& object, ObjectWatch& watch) {
    Body* only = watch.OnlyBody();
    object.setMoveWatcher(only != nullptr ? static_cast<MoveWatcher*>(only) : &watch);
}

void MovedBodies::Forget(Body& body) {
    if (body.listedAsMoved_) {
        std::erase(list_, &body);
        body.listedAsMoved_ = false;
    }
}

void MovedBodies::Add(Body& body) {
    if (body.listedAsMoved_) {
        return;
    }
    body.listedAsMoved_ = true;
    // Objects mostly move in the order their bodies were made (a formation's march).
    if (!list_.empty() && lastNumber_ > body.number()) {
        inOrder_ = false;
    }
    lastNumber_ = body.number();
    list_.push_back(&body);
}

const std::vector<Body*>& MovedBodies::InOrder(const std::vector<std::unique_ptr<Body>>& made) {
    if (inOrder_) {
        return list_;
    }
    // Many moved (the fixed step after a whole wave's march): picking them out of every body,
    // which are in order, costs less than sorting them.
    if (list_.size() * kPickOutRatio > made.size()) {
        list_.clear();
        for (const auto& body : made) {
            if (body->listedAsMoved_) {
                list_.push_back(body.get());
            }
        }
    } else {
        std::sort(list_.begin(), list_.end(),
                  [](const Body* a, const Body* b) { return a->number() < b->number(); });
    }
    inOrder_ = true;
    return list_;
}

void MovedBodies::Clear() {
    for (Body* body : list_) {
        body->listedAsMoved_ = false;
    }
    list_.clear();
    inOrder_ = true;
}

}  // namespace engine::detail
