#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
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
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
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
            for (auto& c : o.components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found.push_back(t);
                }
            }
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
    static void TransformChanged() { ++transformVersion_; }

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
    Engine* engine_ = nullptr;

    static inline std::uint64_t transformVersion_ = 0;
};

}  // namespace engine
