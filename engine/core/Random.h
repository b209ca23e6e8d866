#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/core/Vector.h"

namespace engine {

// The engine's shared random source. Integer ranges exclude the upper bound, float ranges
// include both bounds.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // in [0, 1]
    static Vec2 insideUnitCircle();

    // Makes the shared source and every generator created afterwards deterministic.
    static void SetGlobalSeed(std::uint64_t seed);
    static std::optional<std::uint64_t> globalSeed();
    // The seed for a new private generator: derived from the global seed when one is set,
    // otherwise from the clock.
    static std::uint64_t NextGeneratorSeed();

private:
    static std::mt19937& Engine();
};

// A private pseudo-random generator, created with its owner and seeded from the clock (or the
// global seed): doubles in [0, 1) and integer ranges without the upper bound.
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed);

    double NextDouble();
    int Next(int minInclusive, int maxExclusive);
    int Next(int maxExclusive) { return Next(0, maxExclusive); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
