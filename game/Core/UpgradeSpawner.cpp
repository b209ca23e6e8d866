#include "game/Core/UpgradeSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "game/Core/Upgrade.h"

namespace Core {

void UpgradeSpawner::OnStart() {
    _spawnRate = 1 / SpawnAttemptsPerSecond;
    if (UpgradeTemplates.empty()) {
        // Nothing to draw from: the drops would index an empty list.
        engine::Log::Error(Describe() + " has no UpgradeTemplates and drops nothing");
        SetEnabled(false);
        return;
    }
    BuildWeightTable();
}

void UpgradeSpawner::OnEnable() {
    _lastSpawnAttempt = engine::Time::time();
}

void UpgradeSpawner::Update() {
    float now = engine::Time::time();
    if (now - _lastSpawnAttempt <= _spawnRate || UpgradeTemplates.empty()) {
        return;
    }
    _lastSpawnAttempt = now;
    if (_rnd.NextDouble() >= SpawnProb) {
        return;
    }
    Drop(indices[_rnd.Next(0, kSlots)]);
}

std::vector<float> UpgradeSpawner::Weights() {
    // A template is only a description: its weight is read from a copy made under an inactive
    // holder, so that none of the copy's hooks runs and nothing announces it; both go at the
    // end of the frame.
    engine::Engine& runtime = engine::Engine::Get();
    engine::SceneObject& holder = runtime.CreateObject("UpgradeWeights", &sceneObject());
    holder.SetActive(false);
    struct Removal {
        engine::SceneObject& holder;
        ~Removal() { engine::Engine::Get().Destroy(holder); }
    } removal{holder};
    std::vector<float> weights;
    for (const auto& tmpl : UpgradeTemplates) {
        engine::SceneObject& copy =
            runtime.Instantiate(engine::Required(tmpl, "an upgrade template"), holder.position(),
                                engine::Quat::Identity(), &holder);
        engine::Ref<Upgrade> upgrade = copy.GetComponent<Upgrade>();
        weights.push_back(engine::Required(upgrade, "the template's Upgrade").Probability);
    }
    return weights;
}

void UpgradeSpawner::BuildWeightTable() {
    indices.fill(0);
    std::vector<float> weights = Weights();
    float sum = 0;
    for (float weight : weights) {
        sum += weight;
    }
    // Without any weight every slot stays with the first template.
    if (sum <= 0) {
        return;
    }
    int next = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        int n = static_cast<int>((weights[i] * kSlots) / sum);
        // Rounding must never push a share past the last slot.
        for (int slot = next; slot < next + n && slot < kSlots; ++slot) {
            indices[slot] = i;
        }
        next += n;
    }
}

void UpgradeSpawner::Drop(int templateIndex) {
    engine::SceneObject& left = engine::Required(LeftLimit, "LeftLimit");
    float x = engine::Random::Range(left.position().x,
                                    engine::Required(RightLimit, "RightLimit").position().x);
    engine::Engine::Get().Instantiate(*UpgradeTemplates[templateIndex], {x, left.position().y, 0},
                                      engine::Quat::Identity());
}

}  // namespace Core
