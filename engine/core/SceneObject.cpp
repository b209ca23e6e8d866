/*
 * Keeps an object's hierarchy links, transform and component hooks in step. Transform setters
 * store local values and stamp the object and its descendants with a new global version; world
 * values are worked out on demand through the parent chain and cached until a newer stamp appears.
 * Changes to the active flag, the parent or the components end in a refresh that fires the hooks
 * needed to match the new state. While the engine suspends the lifecycle, only the state is stored
 * and the hooks wait for a later refresh.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Division that leaves an axis alone when the parent has flattened it.
float SafeDivide(float value, float by) {
    return by != 0 ? value / by : value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (!engine_->lifecycleSuspended()) {
        RefreshLifecycle();
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at `parent` itself, so the object is also refused as its own parent. A loop
    // would make every walk up parent_ endless.
    for (const SceneObject* up = parent; up != nullptr; up = up->parent_) {
        if (up == this) {
            Log::Error("cannot put '" + name_ + "' under itself or its own descendant");
            return;
        }
    }
    // Read before parent_ changes, because world values are derived through the current parent.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    TransformChanged();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        setRotation(worldRotation);
        Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3{1, 1, 1};
        // Written without a stamp of its own; setPosition() below stamps the object after it. On
        // an axis where the parent's scale is 0, the world scale becomes the local one.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x),
                       SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        setPosition(worldPosition);
    }
    TransformChanged();
    if (!engine_->lifecycleSuspended()) {
        RefreshLifecycle();
    }
}

void SceneObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    TransformChanged();
}

void SceneObject::setLocalRotation(Quat q) {
    localRotation_ = q;
    TransformChanged();
}

void SceneObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    TransformChanged();
}

Vec3 SceneObject::position() const {
    return World().position;
}

void SceneObject::setPosition(Vec3 p) {
    if (parent_ == nullptr) {
        localPosition_ = p;
    } else {
        // Undoes World() in reverse order: translation, rotation, then scale. With an unrotated
        // parent at x = 10 and scale 2, a world x of 14 gives (14 - 10) / 2 = 2 locally.
        Vec3 local = parent_->rotation().inverse().Rotate(p - parent_->position());
        Vec3 scale = parent_->lossyScale();
        localPosition_ = {SafeDivide(local.x, scale.x), SafeDivide(local.y, scale.y),
                          SafeDivide(local.z, scale.z)};
    }
    TransformChanged();
}

Quat SceneObject::rotation() const {
    return World().rotation;
}

void SceneObject::setRotation(Quat q) {
    localRotation_ = parent_ == nullptr ? q : parent_->rotation().inverse() * q;
    TransformChanged();
}

Vec3 SceneObject::lossyScale() const {
    return World().scale;
}

const SceneObject::WorldTransform& SceneObject::World() const {
    // Values cached at version 7 stay good while other objects push the global version to 8, since
    // this object's stamp remains at or below 7. A write here or on a parent stamps it 8 and
    // forces new values.
    if (world_.version != 0 && transformStamp() <= world_.version) {
        return world_;
    }
    if (parent_ == nullptr) {
        world_ = {0, localPosition_, localRotation_, localScale_};
    } else {
        // Refreshes the parent's cache first, recursively up to the top level or the first
        // ancestor whose cache still holds.
        const WorldTransform& up = parent_->World();
        world_ = {0, up.position + up.rotation.Rotate(localPosition_.scaled(up.scale)),
                  up.rotation * localRotation_, up.scale.scaled(localScale_)};
    }
    world_.version = transformVersion_;
    return world_;
}

void SceneObject::TranslateLocalAxes(Vec3 delta) {
    setPosition(position() + rotation().Rotate(delta));
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // The new component may match a type remembered as absent or as having a single match, so all
    // remembered answers are dropped.
    foundCount_ = 0;
    engine_->Register(ref);
    if (!engine_->lifecycleSuspended()) {
        RefreshComponent(ref, activeInHierarchy() && !removed_);
    }
}

void SceneObject::Remember(const Found& found) const {
    if (foundCount_ < kRemembered) {
        found_[foundCount_++] = found;
        return;
    }
    // Full: the oldest answer makes room; it is worked out again if it is asked for again.
    found_[nextForgotten_] = found;
    // Starting from 0, the ninth answer replaces entry 0 and the tenth entry 1, wrapping after
    // entry 7.
    nextForgotten_ = (nextForgotten_ + 1) % kRemembered;
}

void SceneObject::RefreshLifecycle() {
    bool active = activeInHierarchy() && !removed_;
    // Hooks may add components or children; walk by index and re-read the sizes.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The shared pointer keeps the component alive through its hooks and stays valid if they
        // make components_ reallocate.
        auto keep = components_[i];
        RefreshComponent(*keep, active);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshLifecycle();
    }
}

void SceneObject::RefreshComponent(Component& c, bool active) {
    if (active && !c.created_) {
        // Set before the hook, so that a refresh triggered from inside OnCreate doesn't run it a
        // second time. live_ below is set early for the same reason.
        c.created_ = true;
        Guarded(&c, "OnCreate", [&] { c.OnCreate(); });
        // OnCreate may have deactivated or moved the object. enabled_ is also read only after it,
        // so a component that disables itself there gets no OnEnable.
        active = activeInHierarchy() && !removed_;
    }
    bool shouldLive = active && c.enabled_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        engine_->Revive(c);
        Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        // Sequences are stopped before OnDisable runs, so the hook finds them already ended.
        engine_->StopSequencesOf(c);
        Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
    }
}

template <class F>
void SceneObject::Send(F&& f) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto keep = components_[i];
        // Checked just before each delivery, so a component switched off by an earlier one's hook
        // gets nothing.
        if (keep->live_) {
            f(*keep);
        }
    }
}

void SceneObject::SendOverlapEnter(SceneObject& other) {
    Send([&](Component& c) { Guarded(&c, "OnOverlapEnter", [&] { c.OnOverlapEnter(other); }); });
}

void SceneObject::SendOverlapExit(SceneObject& other) {
    Send([&](Component& c) { Guarded(&c, "OnOverlapExit", [&] { c.OnOverlapExit(other); }); });
}

void SceneObject::SendContactEnter(SceneObject& other) {
    Send([&](Component& c) { Guarded(&c, "OnContactEnter", [&] { c.OnContactEnter(other); }); });
}

void SceneObject::SendContactExit(SceneObject& other) {
    Send([&](Component& c) { Guarded(&c, "OnContactExit", [&] { c.OnContactExit(other); }); });
}

}  // namespace engine
