/*
 * Activates the alien and raises its sprite's alpha by game time, one step a frame, checking after
 * each wait that the alien still exists. Finished or gone, the alien is reported through
 * doneCallback exactly once.
 */
#include "game/SpawnEffect/FadeInAppearEffect.h"

#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "game/Core/Alien.h"
#include "game/SpawnEffect/ReportIfGone.h"

namespace SpawnEffect {

engine::Sequence FadeInAppearEffect::Apply(engine::Ref<engine::SceneObject> alien, float time,
                                           std::function<void()> doneCallback) {
    if (ReportIfGone(alien, doneCallback)) {
        co_return;
    }
    alien->SetActive(true);
    engine::Ref<engine::Sprite> sprite(alien->GetComponent<engine::Sprite>());
    float startTime = engine::Time::time();
    engine::Color baseColor = sprite->color;
    float elapsed = 0;
    // With a time of 0 the loop is skipped, so the division below never meets a zero and the final
    // colour comes at once.
    while ((elapsed = engine::Time::time() - startTime) < time) {
        // The alpha runs from 0 to 1 whatever the sprite's own alpha: the base colour's alpha
        // comes only with the final colour.
        sprite->color = {baseColor.r, baseColor.g, baseColor.b,
                         engine::Lerp(0.0f, 1.0f, elapsed / time)};
        co_await engine::NextFrame{};
        if (ReportIfGone(alien, doneCallback)) {
            co_return;
        }
    }
    // Read only now and not taken from baseColor, so a base colour that changed during the fade is
    // the one shown.
    sprite->color = engine::Required(engine::Ref(alien->GetComponent<Core::Alien>()),
                                     "the alien's Alien component")
                        .CurrentBaseColor;
    doneCallback();
}

}  // namespace SpawnEffect
