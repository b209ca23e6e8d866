#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/SpawnEffect/IAppearEffect.h"

namespace SpawnEffect {

// Grows the alien in place, uniformly with the x of its scale, then gives it its exact scale.
class ScaleAppearEffect : public engine::Component, public IAppearEffect {
public:
    engine::Sequence Apply(engine::Ref<engine::SceneObject> alien, float time,
                           std::function<void()> doneCallback) override;
};

}  // namespace SpawnEffect
