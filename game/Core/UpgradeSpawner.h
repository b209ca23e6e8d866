#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace Core {

// Drops power-ups at random moments and places between two markers, the kind drawn by the
// kinds' weights.
class UpgradeSpawner : public engine::Component {
public:
    static constexpr int kSlots = 100;

    engine::Ref<engine::SceneObject> LeftLimit;
    engine::Ref<engine::SceneObject> RightLimit;
    // Each carries an Upgrade component, whose weight decides how often the kind is drawn.
    std::vector<std::shared_ptr<engine::Template>> UpgradeTemplates;
    float SpawnAttemptsPerSecond = 1;
    float SpawnProb = 0;

    // The weight table: every slot names the position of a template in UpgradeTemplates, each
    // template owning slots in proportion to its weight. Built once, when the spawner starts.
    const std::array<int, kSlots>& Indices() const { return indices; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<float> Weights();
    void BuildWeightTable();
    void Drop(int templateIndex);

    engine::RandomGenerator _rnd;
    float _lastSpawnAttempt = 0;
    float _spawnRate = 0;
    std::array<int, kSlots> indices{};
};

}  // namespace Core
