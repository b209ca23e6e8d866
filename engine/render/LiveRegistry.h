#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The live members of a kind of component, in the order they went live, so that a drawing pass
// need not search the scene.
template <class T>
class LiveRegistry {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
            items_.push_back(item);
        }
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
