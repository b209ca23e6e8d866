#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/Core/IEnemySpawner.h"
#include "game/Event/GameEvent.h"
#include "game/SpawnEffect/IAppearEffect.h"
#include "game/SpawnEffect/IAppearStrategy.h"

namespace Core {

// Builds each wave from its pattern text: every alien of the grid created inactive at its slot
// under the formation, then shown by one appear strategy and effect drawn for the wave.
class ClassicSpawner : public engine::Component, public IEnemySpawner {
public:
    std::shared_ptr<Event::GameEvent> SpawnStartedEvent;
    std::shared_ptr<Event::GameEvent> SpawnDoneEvent;
    std::vector<std::shared_ptr<engine::Template>> AlienTemplates;
    std::vector<std::string> Pattern;
    engine::Ref<engine::SceneObject> SpawnPoint;
    engine::Ref<engine::SceneObject> AlienParent;
    float Delay = 0.05f;
    int x = 0;
    int y = 0;

    void SpawnAliens() override;
    void InvokeSpawnDone();

    // Columns are 1.2 units apart, rows 0.9; row 0 stands at the spawn point.
    static engine::Vec3 GridPosition(engine::Vec3 spawnPoint, int row, int column);

private:
    void FindAppearLogic();
    // Creates the wave's aliens; stops at the first token that cannot be used.
    bool CreateAliens(const std::vector<int>& tokens,
                      std::vector<engine::Ref<engine::SceneObject>>& aliens);
    void Fail(const std::string& why) const;

    int wave = 0;
    std::optional<std::vector<engine::Ref<SpawnEffect::IAppearStrategy>>> appearStrategies;
    std::optional<std::vector<engine::Ref<SpawnEffect::IAppearEffect>>> appearEffects;
    engine::RandomGenerator _rnd;
    float AlienShootProbability = 0.01f;
};

}  // namespace Core
