/*
 * Changes the health before raising any record, so listeners that read CurrentHealth see the new
 * value. The change record goes out before the death record.
 */
#include "game/Core/HealthComponent.h"

#include "engine/core/Time.h"

namespace Core {

void HealthComponent::IncreaseHealth(const Event::GameEventArgsPtr& triggerEvent) {
    currentHealth += 1;
    Announce(HealthChangedEvent, triggerEvent, engine::Time::time());
}

void HealthComponent::DecreaseHealth(const Event::GameEventArgsPtr& triggerEvent) {
    // From 1 this gives 0, which already counts as a death.
    currentHealth -= 1;
    // Read once so that both records carry the same time.
    float now = engine::Time::time();
    Announce(HealthChangedEvent, triggerEvent, now);
    // Every decrease at or below zero counts as a death, not only the first.
    if (currentHealth <= 0) {
        Announce(ObjectDiedEvent, triggerEvent, now);
    }
}

void HealthComponent::SetHealth(float newHealth) {
    currentHealth = newHealth;
    Announce(HealthChangedEvent, nullptr, engine::Time::time());
}

void HealthComponent::OnEnable() {
    // Each enable refills the health without announcing it.
    currentHealth = MaxHealth;
}

void HealthComponent::Announce(const std::shared_ptr<Event::GameEvent>& channel,
                               const Event::GameEventArgsPtr& triggerEvent, float time) {
    // An unset channel is skipped, so both events are optional.
    if (channel) {
        channel->Raise(std::make_shared<Event::GameEventArgs>(&sceneObject(), triggerEvent, time));
    }
}

}  // namespace Core
