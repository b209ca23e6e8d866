#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace SpawnEffect {

// An appearing alien is active and can be shot before its effect ends. The effect then reports
// it as done at once, so that the strategy counting the reports is never left waiting, and
// leaves the alien alone. True when the alien is gone and the report was made.
inline bool ReportIfGone(const engine::Ref<engine::SceneObject>& alien,
                         const std::function<void()>& doneCallback) {
    if (alien.exists()) {
        return false;
    }
    doneCallback();
    return true;
}

}  // namespace SpawnEffect
