#include "engine/core/ComponentList.h"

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

void ComponentList::PhysicsUpdate() {
    Pass(
        stepping_, "PhysicsUpdate",
        [](Component& c) {
            if (c.started_) {
                c.PhysicsUpdate();
            }
        },
        [](const Component& c) { return c.physicsUpdateLeftAlone_; });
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
        [](const Component& c) { return c.started_; });
}

void ComponentList::Update() {
    Pass(
        updating_, "Update",
        [](Component& c) {
            if (c.started_) {
                c.Update();
            }
        },
        [](const Component& c) { return c.updateLeftAlone_; });
}

void ComponentList::FocusChanged(bool focused) {
    ForEachLive("OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void ComponentList::Quit() {
    ForEachLive("OnQuit", [](Component& c) { c.OnQuit(); });
}

}  // namespace engine
