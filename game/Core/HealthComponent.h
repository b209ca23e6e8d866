#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/Event/GameEvent.h"

namespace Core {

// Counts health down and up in steps of one and announces every change and every death; the
// ship's health is its number of lives. `MaxHealth` is where it starts, not a ceiling.
class HealthComponent : public engine::Component {
public:
    float MaxHealth = 0;
    std::shared_ptr<Event::GameEvent> ObjectDiedEvent;
    std::shared_ptr<Event::GameEvent> HealthChangedEvent;

    float CurrentHealth() const { return currentHealth; }

    // The trigger record is the cause of the change (for a hit, its collision record); it is
    // handed on unchanged in the records raised. One function each rather than an overload
    // without a trigger, so that binding one to a channel passes the channel's record on.
    void IncreaseHealth(const Event::GameEventArgsPtr& triggerEvent = nullptr);
    void DecreaseHealth(const Event::GameEventArgsPtr& triggerEvent = nullptr);
    // No death check, whatever the value.
    void SetHealth(float newHealth);

protected:
    void OnEnable() override;

private:
    void Announce(const std::shared_ptr<Event::GameEvent>& channel,
                  const Event::GameEventArgsPtr& triggerEvent, float time);

    float currentHealth = 0;
};

}  // namespace Core
