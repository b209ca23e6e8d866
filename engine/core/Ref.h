#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code uses a reference whose target is gone or was never set.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference to a scene object, a component or an interface of one that knows whether its
// target still exists. The target lives until the end of the frame in which it was destroyed.
// It watches the owning object's life and keeps the target's address beside it, so that
// asking costs one load and no reference counting.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must derive from Object (scene objects and components).
    Ref(T* target) : Ref(target, target) {}
    // A reference to an interface `target` implemented by the object `owner`.
    Ref(const Object* owner, T* target) {
        if (owner != nullptr && target != nullptr) {
            life_ = owner->weak_from_this();
            target_ = target;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.life()), target_(other.address()) {}

    bool exists() const { return target_ != nullptr && !life_.expired(); }
    explicit operator bool() const { return exists(); }

    // The target, or nullptr when it is gone.
    T* tryGet() const { return exists() ? target_ : nullptr; }
    // The target; throws MissingReference when it is gone or unset.
    T* get() const {
        if (!exists()) {
            throw MissingReference("reference to a missing object");
        }
        return target_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    bool operator==(const Ref& other) const { return tryGet() == other.tryGet(); }
    bool operator==(const T* other) const { return tryGet() == other; }

    // For conversions between references.
    const std::weak_ptr<const Object>& life() const { return life_; }
    T* address() const { return target_; }

private:
    std::weak_ptr<const Object> life_;
    T* target_ = nullptr;
};

}  // namespace engine
