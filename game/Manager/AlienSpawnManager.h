#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Event/GameEventArgs.h"

namespace Manager {

// Asks for the first wave when the play scene starts and for the next one whenever the last
// living alien, of whichever wave, has been destroyed. The count never goes below zero.
class AlienSpawnManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Spawner;

    void OnAlienCreated(const Event::GameEventArgsPtr& args);
    void OnAlienDestroyed(const Event::GameEventArgsPtr& args);

protected:
    void OnStart() override;

private:
    void SpawnWave();

    int alienCount = 0;
    bool reportedUncounted = false;
};

}  // namespace Manager
