#pragma once

#include "engine/core/Component.h"

namespace Core {

// One value that one component writes and others read through a reference to the holder. A
// write notifies nobody: the writer raises its own channel when readers must react.
template <class T>
class ValueHolder : public engine::Component {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

private:
    T value{};
};

}  // namespace Core
