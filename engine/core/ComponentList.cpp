#include "engine/core/ComponentList.h"

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace engine {

void ComponentList::Add(Component& component) {
    components_.push_back(&component);
}

void ComponentList::ForgetRemoved() {
    std::erase_if(components_, [](Component* c) { return c->owner_->removed_; });
}

void ComponentList::ForEachLive(const char* hook, const std::function<void(Component&)>& f) {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_) {
            Guarded(c, hook, [&] { f(*c); });
        }
    }
}

void ComponentList::PhysicsUpdate() {
    ForEachLive("PhysicsUpdate", [](Component& c) {
        if (c.started_) {
            c.PhysicsUpdate();
        }
    });
}

void ComponentList::Start() {
    ForEachLive("OnStart", [](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.OnStart();
        }
    });
}

void ComponentList::Update() {
    ForEachLive("Update", [](Component& c) {
        if (c.started_) {
            c.Update();
        }
    });
}

void ComponentList::FocusChanged(bool focused) {
    ForEachLive("OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void ComponentList::Quit() {
    ForEachLive("OnQuit", [](Component& c) { c.OnQuit(); });
}

}  // namespace engine
