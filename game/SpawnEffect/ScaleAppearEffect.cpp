/*
 * Grows the alien from nothing by game time, and reports it done once, whether it reached its size
 * or went away on the way.
 */
#include "game/SpawnEffect/ScaleAppearEffect.h"

#include "engine/core/Time.h"
#include "game/SpawnEffect/ReportIfGone.h"

namespace SpawnEffect {

engine::Sequence ScaleAppearEffect::Apply(engine::Ref<engine::SceneObject> alien, float time,
                                          std::function<void()> doneCallback) {
    if (ReportIfGone(alien, doneCallback)) {
        co_return;
    }
    alien->SetActive(true);
    // Kept before the loop overwrites it. A scale of (2, 3, 1) is (1, 1, 1) halfway through and
    // takes its own proportions back in the last step.
    engine::Vec3 baseScale = alien->localScale();
    float startTime = engine::Time::time();
    float elapsed = 0;
    while ((elapsed = engine::Time::time() - startTime) < time) {
        // Uniform growth from the x alone; the exact base scale comes only at the end.
        float s = engine::Lerp(0.0f, baseScale.x, elapsed / time);
        alien->setLocalScale({s, s, s});
        co_await engine::NextFrame{};
        if (ReportIfGone(alien, doneCallback)) {
            co_return;
        }
    }
    alien->setLocalScale(baseScale);
    doneCallback();
}

}  // namespace SpawnEffect
