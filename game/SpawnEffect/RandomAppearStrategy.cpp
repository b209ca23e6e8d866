#include "game/SpawnEffect/RandomAppearStrategy.h"

#include "engine/core/Random.h"

namespace SpawnEffect {

AppearStrategy::AlienList RandomAppearStrategy::BuildOrder(AlienList aliens) {
    // A generator of its own for every wave, seeded from the clock.
    engine::RandomGenerator rnd;
    std::vector<double> keys;
    keys.reserve(aliens.size());
    for (std::size_t i = 0; i < aliens.size(); ++i) {
        keys.push_back(rnd.NextDouble());
    }
    return SortedByKeys(aliens, keys);
}

}  // namespace SpawnEffect
