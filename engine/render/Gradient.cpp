/*
 * Keeps colour keys sorted as they are added, so that sampling can walk them once and blend the
 * first pair that encloses the position.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) {
    for (const Key& k : keys) {
        AddKey(k.position, k.color);
    }
}

void Gradient::AddKey(float position, Color color) {
    Key key{Clamp01(position), color};
    // A key goes after those at the same position, so two keys at one position make a hard step in
    // the order they were added.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.position,
                               [](float p, const Key& k) { return p < k.position; });
    keys_.insert(at, key);
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) {
        return Color{};
    }
    t = Clamp01(t);
    if (t <= keys_.front().position) {
        return keys_.front().color;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        // Earlier pairs ended before `t`, so this one encloses it. Between keys at 0.2 and 0.6,
        // `t` = 0.3 blends a quarter of the way.
        if (t <= b.position) {
            float span = b.position - a.position;
            return span > 0 ? Lerp(a.color, b.color, (t - a.position) / span) : b.color;
        }
    }
    return keys_.back().color;
}

}  // namespace engine
