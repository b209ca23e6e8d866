/*
 * Removes objects in two stages: Destroy only queues them, and ProcessDestroys later passes the
 * queue to RemoveNow in batches. RemoveNow marks whole subtrees as removed before any hook runs,
 * then calls the hooks, tells the systems and erases the objects from the scene. Hooks may destroy
 * or create more objects meanwhile, so the callers loop until nothing is left.
 */
#include "engine/core/ObjectLifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ComponentList.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

ObjectLifetime::ObjectLifetime(ComponentList& components, const EngineSystems& systems)
    : components_(components), systems_(systems) {}

void ObjectLifetime::Destroy(SceneObject& object) {
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    pending_.emplace_back(&object);
}

void ObjectLifetime::ProcessDestroys(Scene& scene) {
    while (!pending_.empty()) {
        std::vector<SceneObject*> roots;
        for (auto& ref : pending_) {
            // A queued object may already have gone with an ancestor in an earlier batch.
            if (SceneObject* o = ref.tryGet(); o != nullptr && !o->removed_) {
                roots.push_back(o);
            }
        }
        // Emptied before the removal, because hooks may queue further objects, which the next
        // round takes.
        pending_.clear();
        RemoveNow(scene, std::move(roots));
    }
}

void ObjectLifetime::RemoveAll(Scene& scene) {
    ProcessDestroys(scene);
    // Hooks of the going objects may create others, which belong to this scene too.
    while (!scene.objects_.empty()) {
        std::vector<SceneObject*> roots;
        for (auto& o : scene.objects_) {
            // Top-level objects are enough; their descendants are collected with them.
            if (o->parent() == nullptr) {
                roots.push_back(o.get());
            }
        }
        RemoveNow(scene, std::move(roots));
        ProcessDestroys(scene);
    }
}

void ObjectLifetime::RemoveNow(Scene& scene, std::vector<SceneObject*> roots) {
    std::vector<SceneObject*> subtree;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        // When a parent and its child are both roots, the child is reached twice but collected
        // once.
        if (o->removed_) {
            return;
        }
        o->removed_ = true;
        // Makes a later Destroy of a descendant, say from a hook, do nothing.
        o->destroyPending_ = true;
        subtree.push_back(o);
        for (SceneObject* child : o->children_) {
            collect(child);
        }
    };
    for (SceneObject* root : roots) {
        collect(root);
    }
    // Keep every going object alive until the other parties have heard of its going.
    std::vector<std::shared_ptr<Object>> graveyard;
    for (SceneObject* o : subtree) {
        graveyard.push_back(o->shared_from_this());
    }
    for (SceneObject* o : subtree) {
        // Walks by index and rereads the size, so the loop stays valid if a hook adds components.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            o->RefreshComponent(*o->components_[i], false);
        }
    }
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_) {
                Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
            }
        }
    }
    for (auto& s : systems_) {
        s->AfterRemoval();
    }
    // Hooks may have moved a going object under one that stays: it leaves that parent too.
    for (SceneObject* o : subtree) {
        // Links between two going objects are left alone, since both leave together.
        if (o->parent_ != nullptr && !o->parent_->removed_) {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
            o->parent_ = nullptr;
            o->TransformChanged();
        }
    }
    // Must come before the erase below, since orphans are recognised by a removed parent that they
    // still point to. The nested RemoveNow also erases this batch from the scene, but the
    // graveyard keeps it alive until this call returns.
    RemoveOrphans(scene);
    components_.ForgetRemoved();
    std::erase_if(scene.objects_, [](const auto& o) { return o->removed_; });
}

void ObjectLifetime::RemoveOrphans(Scene& scene) {
    // Hooks may have put new objects under going ones: they go with them.
    std::vector<SceneObject*> orphans;
    for (auto& o : scene.objects_) {
        if (!o->removed_ && o->parent_ != nullptr && o->parent_->removed_) {
            orphans.push_back(o.get());
        }
    }
    if (!orphans.empty()) {
        RemoveNow(scene, std::move(orphans));
    }
}

}  // namespace engine
