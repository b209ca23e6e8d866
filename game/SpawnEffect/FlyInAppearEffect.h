#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/SpawnEffect/IAppearEffect.h"

namespace SpawnEffect {

// Flies the alien in from 3 units away while it grows: full size at half the duration, in
// place at the end.
class FlyInAppearEffect : public engine::Component, public IAppearEffect {
public:
    engine::Sequence Apply(engine::Ref<engine::SceneObject> alien, float time,
                           std::function<void()> doneCallback) override;
};

}  // namespace SpawnEffect
