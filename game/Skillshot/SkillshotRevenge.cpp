/*
 * Marks the alien whose projectile hit the ship and accepts the kill of that alien. OnSpaceshipHit
 * finds the shooter through the projectile's owner and starts MarkForRevenge, which flashes the
 * colour and starts Pulse as a second sequence for the size. All of them share hitBy, which the
 * sequences look up again before each change because the alien may vanish between frames. Of the
 * ways a mark ends, only running out of time gives the alien back its size.
 */
#include "game/Skillshot/SkillshotRevenge.h"

#include <cmath>

#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "game/Core/Alien.h"
#include "game/Core/Projectile.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

engine::Sprite& SpriteOf(engine::SceneObject& alien) {
    return engine::Required(engine::Ref<engine::Sprite>(alien.GetComponent<engine::Sprite>()),
                            "the marked alien's Sprite");
}

engine::Color BaseColorOf(engine::SceneObject& alien) {
    return engine::Required(engine::Ref<Core::Alien>(alien.GetComponent<Core::Alien>()),
                            "the marked alien's Alien")
        .CurrentBaseColor;
}

// A triangle wave of the absolute game time: 0 at every even second, 1 at every odd one.
float FlashAt(float now) {
    // At 2.25 the remainder is 0.25, its distance from 1 is 0.75 and the result 0.25, rising; at
    // 3.75 the result is 0.25 again, falling.
    return 1 - std::fabs(std::fmod(now, 2.0f) - 1);
}

engine::Color Blend(engine::Color from, engine::Color to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
            from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f};
}

}  // namespace

bool SkillshotRevenge::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    // The kill of any other object is declined without disturbing the mark.
    if (!hitBy.exists() || hitBy != eventArgs->sender) {
        return false;
    }
    // The alien is going: its colour and size are left as they are.
    StopMark();
    // OnSpaceshipHit tests this handle: left empty, it keeps the next hit from repainting this
    // alien as the previous mark.
    markForRevengeSequence = {};
    pulseSequence = {};
    return true;
}

void SkillshotRevenge::OnSpaceshipHit(const Event::GameEventArgsPtr& eventArgs) {
    const auto* hit = dynamic_cast<const Event::CollisionGameEventArgs*>(eventArgs.get());
    engine::SceneObject* other = hit != nullptr ? hit->OtherCollider.tryGet() : nullptr;
    auto* projectile = other != nullptr ? other->GetComponent<Core::Projectile>() : nullptr;
    if (projectile == nullptr) {
        return;
    }
    if (markForRevengeSequence) {
        StopMark();
        // The mark moves on; the alien that loses it keeps whatever size its pulse reached.
        if (engine::SceneObject* previous = hitBy.tryGet()) {
            SpriteOf(*previous).color = kWhite;
        }
    }
    engine::SceneObject* owner = projectile->Owner.tryGet();
    // Only a gun carried by an alien leaves someone to take revenge on.
    engine::SceneObject* attacker = owner != nullptr ? owner->parent() : nullptr;
    if (attacker == nullptr || !Carries<Core::Alien>(*attacker)) {
        return;
    }
    // Set before the sequence starts, because MarkForRevenge and Pulse both require hitBy.
    hitBy = attacker;
    SpriteOf(*attacker).color = kRed;
    markForRevengeSequence = StartSequence(MarkForRevenge(maxTime));
}

engine::Sequence SkillshotRevenge::MarkForRevenge(float cooloutTime) {
    engine::SceneObject& marked = engine::Required(hitBy, "hitBy");
    engine::Ref<engine::Sprite> sprite = &SpriteOf(marked);
    // Read before the pulse starts, so the size restored at the end is not one the pulse has set.
    engine::Vec3 baseScale = marked.localScale();
    // One cycle is 0.75 seconds up, 0.75 down and 0.25 of rest, about 1.75 in all, with a peak of
    // 1.25 times the size.
    pulseSequence = StartSequence(Pulse(0.25f, 0.75f, 1.25f));
    float startTime = engine::Time::time();
    while (engine::Time::time() < startTime + cooloutTime) {
        if (engine::SceneObject* alien = hitBy.tryGet()) {
            // The base colour is read anew each frame, so a change of it during the mark shows in
            // the flash.
            sprite->color = Blend(BaseColorOf(*alien), kRed, FlashAt(engine::Time::time()));
        }
        co_await engine::NextFrame{};
    }
    if (engine::SceneObject* alien = hitBy.tryGet()) {
        sprite->color = BaseColorOf(*alien);
        // No frame passes between this and the stop of the pulse below, so the pulse cannot
        // overwrite the restored size.
        alien->setLocalScale(baseScale);
    }
    hitBy = nullptr;
    StopSequence(pulseSequence);
    pulseSequence = {};
    // The sequence drops its own handle as it ends, so the next hit finds no mark to take over.
    markForRevengeSequence = {};
}

engine::Sequence SkillshotRevenge::Pulse(float breakTime, float delay, float scaleFactor) {
    // Both sizes are fixed once, before the loop, so repeated cycles do not drift.
    const engine::Vec3 base = engine::Required(hitBy, "hitBy").localScale();
    const engine::Vec3 swollen = base * scaleFactor;
    float growStart = engine::Time::time();
    for (;;) {
        // The factors are the seconds left in the phase, not the fraction of it that passed.
        while (engine::Time::time() < growStart + delay) {
            if (engine::SceneObject* alien = hitBy.tryGet()) {
                // With a delay of 0.75 the factor starts at 0.75, not 1: an alien of size 1 begins
                // the phase at 1.25 - 0.25 * 0.75 = 1.0625 and grows to 1.25.
                float left = engine::Clamp01(growStart + delay - engine::Time::time());
                alien->setLocalScale(swollen + (base - swollen) * left);
            }
            co_await engine::NextFrame{};
        }
        float shrinkStart = engine::Time::time();
        while (engine::Time::time() < shrinkStart + delay) {
            if (engine::SceneObject* alien = hitBy.tryGet()) {
                // The way back likewise begins at 1 + 0.25 * 0.75 = 1.1875 and ends at the base
                // size.
                float left = engine::Clamp01(shrinkStart + delay - engine::Time::time());
                alien->setLocalScale(base + (swollen - base) * left);
            }
            co_await engine::NextFrame{};
        }
        co_await engine::WaitSeconds{breakTime};
        // Taken after the rest; otherwise a rest of 0.25 seconds would use up a third of the next
        // growth.
        growStart = engine::Time::time();
    }
}

void SkillshotRevenge::StopMark() {
    // Both need stopping: a stopped MarkForRevenge no longer reaches its last lines, which would
    // have ended the pulse. The handles and hitBy are left to the caller.
    StopSequence(markForRevengeSequence);
    StopSequence(pulseSequence);
}

}  // namespace Skillshot
