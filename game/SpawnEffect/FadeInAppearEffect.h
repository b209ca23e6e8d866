#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/SpawnEffect/IAppearEffect.h"

namespace SpawnEffect {

// Fades the alien in from transparent, then gives it its base colour.
class FadeInAppearEffect : public engine::Component, public IAppearEffect {
public:
    engine::Sequence Apply(engine::Ref<engine::SceneObject> alien, float time,
                           std::function<void()> doneCallback) override;
};

}  // namespace SpawnEffect
