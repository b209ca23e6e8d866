#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// Colours at positions from 0 to 1, sampled anywhere in between.
class Gradient {
public:
    struct Key {
        float position = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);

    // Keeps the keys ordered by position; positions are clamped to 0..1.
    void AddKey(float position, Color color);
    const std::vector<Key>& keys() const { return keys_; }

    // Interpolates between the neighbouring keys; `t` is clamped to 0..1 and the colour holds
    // before the first key and after the last. Without keys: white.
    Color Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
