#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/SpawnEffect/IAppearStrategy.h"

namespace SpawnEffect {

// The pace and completion shared by every appear strategy: one alien handed to the effect every
// `delay` seconds, each given 5 x `delay` to appear, and the wave announced once every effect
// has reported. Strategies differ only in the order they build.
class AppearStrategy : public engine::Component, public IAppearStrategy {
public:
    using AlienList = std::vector<engine::Ref<engine::SceneObject>>;

    engine::Sequence EmergeAliens(AlienList aliens, float maxTime,
                                  engine::Ref<IAppearEffect> effect,
                                  std::function<void()> spawnDoneDelegate) final;

protected:
    // The wave's aliens in the order in which they appear.
    virtual AlienList BuildOrder(AlienList aliens) = 0;
    // The aliens sorted by ascending key; equal keys keep their list order.
    static AlienList SortedByKeys(const AlienList& aliens, const std::vector<double>& keys);

private:
    void HandOut(const engine::Ref<engine::SceneObject>& alien,
                 const engine::Ref<IAppearEffect>& effect, float time);
    void OnEffectDone();

    // Shared by every wave running on this strategy: a second wave resets it for both.
    int nDone = 0;
};

}  // namespace SpawnEffect
