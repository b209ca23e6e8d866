#include "game/SpawnEffect/AppearStrategy.h"

#include <algorithm>
#include <numeric>

namespace SpawnEffect {

engine::Sequence AppearStrategy::EmergeAliens(AlienList aliens, float maxTime,
                                              engine::Ref<IAppearEffect> effect,
                                              std::function<void()> spawnDoneDelegate) {
    // The sequence runs on the spawner's component and may outlive this one.
    engine::Ref<AppearStrategy> self(this);
    nDone = 0;
    const int count = static_cast<int>(aliens.size());
    // An empty wave never waits, so its pace is never needed.
    const float delay = count > 0 ? maxTime / static_cast<float>(count) : 0.0f;
    for (const auto& alien : BuildOrder(std::move(aliens))) {
        HandOut(alien, effect, 5 * delay);
        co_await engine::WaitSeconds{delay};
        if (!self.exists()) {
            co_return;
        }
    }
    while (nDone < count) {
        co_await engine::NextFrame{};
        if (!self.exists()) {
            co_return;
        }
    }
    spawnDoneDelegate();
}

AppearStrategy::AlienList AppearStrategy::SortedByKeys(const AlienList& aliens,
                                                       const std::vector<double>& keys) {
    std::vector<std::size_t> indices(aliens.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    std::stable_sort(indices.begin(), indices.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    AlienList sorted;
    sorted.reserve(aliens.size());
    for (std::size_t i : indices) {
        sorted.push_back(aliens[i]);
    }
    return sorted;
}

void AppearStrategy::HandOut(const engine::Ref<engine::SceneObject>& alien,
                             const engine::Ref<IAppearEffect>& effect, float time) {
    // Without its effect the alien cannot be shown; it still counts, so the wave completes.
    if (!effect.exists()) {
        OnEffectDone();
        return;
    }
    // The effects' sequences run here, so they never report to a strategy that is gone.
    StartSequence(effect->Apply(alien, time, [this] { OnEffectDone(); }));
}

void AppearStrategy::OnEffectDone() {
    ++nDone;
}

}  // namespace SpawnEffect
