#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "game/SpawnEffect/IAppearEffect.h"

namespace SpawnEffect {

// In which order and at what pace the aliens of a new wave appear. EmergeAliens returns the
// sequence that hands every alien to `effect` and calls `spawnDoneDelegate` once when all have
// appeared; nothing happens until the caller starts it.
class IAppearStrategy {
public:
    virtual ~IAppearStrategy() = default;
    virtual engine::Sequence EmergeAliens(std::vector<engine::Ref<engine::SceneObject>> aliens,
                                          float maxTime, engine::Ref<IAppearEffect> effect,
                                          std::function<void()> spawnDoneDelegate) = 0;
};

}  // namespace SpawnEffect
