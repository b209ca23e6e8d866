#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MoveWatcher.h"
#include "engine/core/Object.h"
#include "engine/core/TypeSlot.h"
#include "engine/core/Vector.h"

namespace engine {

class Engine;

// An object of a scene: name, tag, active flag, a place in the hierarchy, a transform and its
// components. Owned by the engine's scene; keep a Ref to hold on to one across frames.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Destroyed this frame: it still exists until the end of the frame.
    bool isDestroyed() const { return destroyPending_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // Moves the object under `parent` (nullptr: the top level), keeping its world position,
    // rotation and scale when `worldPositionStays`, otherwise keeping its local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    // Transform. Local values are relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    // The scale in the world, as the product of the local scales up the hierarchy.
    Vec3 lossyScale() const;
    // Moves by `delta` expressed in the object's own rotated axes.
    void TranslateLocalAxes(Vec3 delta);
    // Grows on every write to any transform, so that followers can tell when to look again.
    static std::uint64_t transformVersion() { return transformVersion_; }
    // The transform version of the last write to this object's transform or to a parent's:
    // where it is not above a follower's last look, the object has not moved since.
    std::uint64_t transformStamp() const { return transformStamp_; }
    // The one party told of this object's moves (nullptr: none); whoever sets it clears it
    // before it goes.
    void setMoveWatcher(MoveWatcher* watcher) { moveWatcher_ = watcher; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(Lookup<std::remove_cv_t<T>>().first);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // On this object and its descendants, in hierarchy order (depth first, children in order).
    // Inactive objects are skipped unless `includeInactive`; an inactive object hides its
    // descendants too.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Visit(includeInactive, [&](const SceneObject& o) {
            o.AppendComponents(found);
            return true;
        });
        return found;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Physics notifications, delivered to every live component of this object.
    void SendOverlapEnter(SceneObject& other);
    void SendOverlapExit(SceneObject& other);
    void SendContactEnter(SceneObject& other);
    void SendContactExit(SceneObject& other);

private:
    friend class Engine;
    friend class ObjectLifetime;
    friend class ComponentList;
    friend class SceneLoader;
    friend class Component;

    void Attach(std::shared_ptr<Component> component);
    // Brings every component's hooks in line with the object's state, then the children's.
    void RefreshLifecycle();
    void RefreshComponent(Component& component, bool active);
    template <class F>
    void Send(F&& f);
    // Calls `f` on this object and its descendants in hierarchy order until it returns false.
    template <class F>
    bool Visit(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy()) {
            return true;
        }
        if (!f(*this)) {
            return false;
        }
        for (SceneObject* child : children_) {
            if (!child->Visit(includeInactive, f)) {
                return false;
            }
        }
        return true;
    }
    // Stamps the object and everything below it: objects are asked whether they moved far more
    // often than moved, and the objects that move carry few children.
    void TransformChanged() { Stamp(++transformVersion_); }
    void Stamp(std::uint64_t version) {
        transformStamp_ = version;
        if (moveWatcher_ != nullptr) {
            moveWatcher_->ObjectMoved();
        }
        for (SceneObject* child : children_) {
            child->Stamp(version);
        }
    }

    // The world values, worked out from the parent's and kept until this object or one above
    // it is moved, turned or scaled again: most objects are asked far more often than moved.
    struct WorldTransform {
        // The transform version they were worked out at; 0 for never.
        std::uint64_t version;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const WorldTransform& World() const;

    // What a lookup by type found on this object: the first match and whether there are more.
    // Components are only ever added, so an answer holds until the next one comes. The last few
    // answers are kept inside the object, where a lookup finds them without another memory load;
    // eight hold the kinds that one pass asks an object about (the autopilot asks seven).
    struct Found {
        std::uint32_t slot;
        bool many;
        void* first;
    };
    static constexpr std::size_t kRemembered = 8;
    template <class T>
    Found Lookup() const {
        const auto slot = static_cast<std::uint32_t>(TypeSlot::Of<T>());
        for (std::size_t i = 0; i < foundCount_; ++i) {
            if (found_[i].slot == slot) {
                return found_[i];
            }
        }
        Found found{slot, false, nullptr};
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (found.first != nullptr) {
                    found.many = true;
                    break;
                }
                found.first = t;
            }
        }
        Remember(found);
        return found;
    }
    void Remember(const Found& found) const;
    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        const Found answer = Lookup<std::remove_cv_t<T>>();
        if (!answer.many) {
            if (answer.first != nullptr) {
                found.push_back(static_cast<T*>(answer.first));
            }
            return;
        }
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
    }

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool removed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t transformStamp_ = 0;
    MoveWatcher* moveWatcher_ = nullptr;
    mutable WorldTransform world_{};
    Engine* engine_ = nullptr;
    mutable std::array<Found, kRemembered> found_{};
    mutable std::size_t foundCount_ = 0;
    mutable std::size_t nextForgotten_ = 0;

    static inline std::uint64_t transformVersion_ = 0;
};

}  // namespace engine
