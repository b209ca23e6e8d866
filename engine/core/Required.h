#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// A required authored reference, used without a check of its own: an unset one throws
// MissingReference, which the hook boundary reports.
template <class T>
T& Required(const std::shared_ptr<T>& reference, const char* what) {
    if (!reference) {
        throw MissingReference(std::string(what) + " is not set");
    }
    return *reference;
}

template <class T>
T& Required(const Ref<T>& reference, const char* what) {
    T* target = reference.tryGet();
    if (target == nullptr) {
        throw MissingReference(std::string(what) + " is missing");
    }
    return *target;
}

}  // namespace engine
