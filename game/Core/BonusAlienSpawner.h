#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace Core {

// Now and then sends a bonus alien across the field, from the left or from the right at random.
class BonusAlienSpawner : public engine::Component {
public:
    // Carries a LinearMotionComponent whose Speed flies it from left to right; its name must
    // contain "BonusAlien", which the bonus skillshot looks for.
    std::shared_ptr<engine::Template> BonusTemplate;
    engine::Ref<engine::SceneObject> LeftSpawnPoint;
    engine::Ref<engine::SceneObject> RightSpawnPoint;
    float SpawnAttemptsPerSecond = 1;
    float SpawnProb = 0.1f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void Send();

    engine::RandomGenerator _rnd;
    float _lastSpawnAttempt = 0;
    float spawnRate = 0;
};

}  // namespace Core
