/*
 * Keeps one shared 32-bit Mersenne Twister for the static calls and gives each RandomGenerator a
 * 64-bit one of its own. A global seed restarts the shared engine and fixes the seeds of
 * generators created later, by their order of creation; existing generators carry on unchanged.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {

std::optional<std::uint64_t> seed;
std::uint64_t generatorsCreated = 0;

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

std::mt19937& Random::Engine() {
    static std::mt19937 engine(static_cast<std::uint32_t>(ClockSeed()));
    return engine;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives its lower bound without drawing. Past this check,
    // subtracting 1 cannot overflow: Range(0, 3) draws 0, 1 or 2.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // Dividing by the largest draw makes both ends reachable.
    return static_cast<float>(static_cast<double>(Engine()()) /
                              static_cast<double>(std::mt19937::max()));
}

Vec2 Random::insideUnitCircle() {
    // Draws points in the square until one lies in the circle, which spreads them evenly; about
    // 79% of draws pass.
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

void Random::SetGlobalSeed(std::uint64_t value) {
    seed = value;
    // Restarting the count makes the same seed give the same series of generator seeds again.
    generatorsCreated = 0;
    Engine().seed(static_cast<std::uint32_t>(SplitMix(value)));
}

std::optional<std::uint64_t> Random::globalSeed() {
    return seed;
}

std::uint64_t Random::NextGeneratorSeed() {
    ++generatorsCreated;
    if (seed) {
        return SplitMix(*seed ^ SplitMix(generatorsCreated));
    }
    // The count keeps generators created within one clock tick from sharing a seed.
    return SplitMix(ClockSeed() ^ SplitMix(generatorsCreated));
}

RandomGenerator::RandomGenerator() : engine_(Random::NextGeneratorSeed()) {}

RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

double RandomGenerator::NextDouble() {
    // 53 random bits scaled below 1, so 1 itself can never come out.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

}  // namespace engine
