#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/SpawnEffect/IAppearEffect.h"

namespace SpawnEffect {

// Shows the alien at once, whatever duration it is given.
class ClassicAppearEffect : public engine::Component, public IAppearEffect {
public:
    engine::Sequence Apply(engine::Ref<engine::SceneObject> alien, float time,
                           std::function<void()> doneCallback) override;
};

}  // namespace SpawnEffect
