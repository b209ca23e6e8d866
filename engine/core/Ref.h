#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code uses a reference whose target is gone or was never set.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference to a scene object, a component or an interface of one that knows whether its
// target still exists. The target lives until the end of the frame in which it was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must derive from Object (scene objects and components).
    Ref(T* target) {
        if (target != nullptr) {
            ptr_ = std::shared_ptr<T>(target->shared_from_this(), target);
        }
    }
    // A reference to an interface `target` implemented by the object `owner`.
    Ref(Object* owner, T* target) {
        if (owner != nullptr && target != nullptr) {
            ptr_ = std::shared_ptr<T>(owner->shared_from_this(), target);
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    bool exists() const { return !ptr_.expired(); }
    explicit operator bool() const { return exists(); }

    // The target, or nullptr when it is gone.
    T* tryGet() const { return ptr_.lock().get(); }
    // The target; throws MissingReference when it is gone or unset.
    T* get() const {
        T* target = tryGet();
        if (target == nullptr) {
            throw MissingReference("reference to a missing object");
        }
        return target;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    bool operator==(const Ref& other) const { return tryGet() == other.tryGet(); }
    bool operator==(const T* other) const { return tryGet() == other; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
