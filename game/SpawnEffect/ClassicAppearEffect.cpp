/*
 * Activates the alien and reports it done in the sequence's first step; the one-frame wait comes
 * after the report and delays nobody.
 */
#include "game/SpawnEffect/ClassicAppearEffect.h"

#include "game/SpawnEffect/ReportIfGone.h"

namespace SpawnEffect {

engine::Sequence ClassicAppearEffect::Apply(engine::Ref<engine::SceneObject> alien, float,
                                            std::function<void()> doneCallback) {
    if (ReportIfGone(alien, doneCallback)) {
        co_return;
    }
    alien->SetActive(true);
    doneCallback();
    co_await engine::NextFrame{};
}

}  // namespace SpawnEffect
