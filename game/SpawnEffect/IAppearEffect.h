#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace SpawnEffect {

// The way one alien of a new wave becomes visible. Apply returns the sequence that shows the
// alien within `time` game seconds and calls `doneCallback` once when it stands in place;
// nothing happens until the caller starts it.
class IAppearEffect {
public:
    virtual ~IAppearEffect() = default;
    virtual engine::Sequence Apply(engine::Ref<engine::SceneObject> alien, float time,
                                   std::function<void()> doneCallback) = 0;
};

}  // namespace SpawnEffect
