/*
 * Moves the alien out to a random point around its place, shrinks it to nothing, then brings both
 * position and scale back by game time. The last step sets the exact values, because the loop ends
 * before its fraction reaches 1.
 */
#include "game/SpawnEffect/FlyInAppearEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/SpawnEffect/ReportIfGone.h"

namespace SpawnEffect {

namespace {

engine::Vec3 StartPosition(engine::Vec3 targetPosition) {
    engine::Vec2 direction = engine::Random::insideUnitCircle().normalized();
    // The range holds a single value: every fly-in starts 3 units away.
    auto distance = static_cast<float>(engine::Random::Range(3, 4));
    return {targetPosition.x + direction.x * distance, targetPosition.y + direction.y * distance,
            targetPosition.z};
}

}  // namespace

engine::Sequence FlyInAppearEffect::Apply(engine::Ref<engine::SceneObject> alien, float time,
                                          std::function<void()> doneCallback) {
    if (ReportIfGone(alien, doneCallback)) {
        co_return;
    }
    alien->SetActive(true);
    float startTime = engine::Time::time();
    // Place and scale must be read before the alien is moved and shrunk below; read later, they
    // would be the start point and zero, and the alien would end there.
    engine::Vec3 targetPosition = alien->position();
    engine::Vec3 baseScale = alien->localScale();
    engine::Vec3 startPosition = StartPosition(targetPosition);
    alien->setPosition(startPosition);
    alien->setLocalScale({});
    float elapsed = 0;
    // With a time of 4, one second in puts the alien a quarter of the way along at half its size.
    while ((elapsed = engine::Time::time() - startTime) < time) {
        alien->setPosition(engine::Lerp(startPosition, targetPosition, elapsed / time));
        // Twice as fast as the flight, so the alien is at full size halfway along.
        alien->setLocalScale(engine::Lerp(engine::Vec3{}, baseScale, 2 * elapsed / time));
        co_await engine::NextFrame{};
        if (ReportIfGone(alien, doneCallback)) {
            co_return;
        }
    }
    alien->setPosition(targetPosition);
    alien->setLocalScale(baseScale);
    doneCallback();
}

}  // namespace SpawnEffect
