#include "engine/core/ComponentList.h"

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace engine {

void ComponentList::Add(Component& component) {
    components_.push_back(&component);
    unstarted_.push_back(&component);
    updating_.push_back(&component);
    stepping_.push_back(&component);
}

void ComponentList::ForgetRemoved() {
    auto removed = [](Component* c) { return c->owner_->removed_; };
    std::erase_if(components_, removed);
    std::erase_if(unstarted_, removed);
    std::erase_if(updating_, removed);
    std::erase_if(stepping_, removed);
}

template <class F>
void ComponentList::ForEachLive(const char* hook, F&& f) {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_) {
            Guarded(c, hook, [&] { f(*c); });
        }
    }
}

template <class Call, class Done>
void ComponentList::Pass(std::vector<Component*>& list, const char* hook, Call call, Done done) {
    const std::size_t count = list.size();
    bool anyDone = false;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (c->live_) {
            Guarded(c, hook, [&] { call(*c); });
        }
        anyDone = anyDone || done(*c);
    }
    if (anyDone) {
        std::erase_if(list, [&](Component* c) { return done(*c); });
    }
}

// A class leaves a hook alone for all its components once one of them has said so: those not
// started yet (inactive ones, kept in pools) need not wait for their own first call to go.
bool ComponentList::LeftAlone(Component& c, bool& said, std::unordered_set<const void*>& types) {
    const void* type = &typeid(c);
    if (said) {
        types.insert(type);
        return true;
    }
    if (!c.started_ && types.count(type) != 0) {
        said = true;
    }
    return said;
}

void ComponentList::PhysicsUpdate() {
    Pass(
        stepping_, "PhysicsUpdate",
        [](Component& c) {
            if (c.started_) {
                c.PhysicsUpdate();
            }
        },
        [this](Component& c) {
            return LeftAlone(c, c.physicsUpdateLeftAlone_, physicsUpdateLeftAloneBy_);
        });
}

void ComponentList::Start() {
    Pass(
        unstarted_, "OnStart",
        [](Component& c) {
            if (!c.started_) {
                c.started_ = true;
                c.OnStart();
            }
        },
        [](Component& c) { return c.started_; });
}

void ComponentList::Update() {
    Pass(
        updating_, "Update",
        [](Component& c) {
            if (c.started_) {
                c.Update();
            }
        },
        [this](Component& c) { return LeftAlone(c, c.updateLeftAlone_, updateLeftAloneBy_); });
}

void ComponentList::FocusChanged(bool focused) {
    ForEachLive("OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void ComponentList::Quit() {
    ForEachLive("OnQuit", [](Component& c) { c.OnQuit(); });
}

}  // namespace engine
