#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/Core/ShootingController.h"
#include "game/Event/GameEvent.h"

namespace Core {

// Fires a projectile in every frame in which its shooting controller says so, while enabled;
// its reload is the time it spends switched off.
class WeaponComponent : public engine::Component {
public:
    engine::Ref<ShootingController> controller;
    // Must carry a Projectile.
    std::shared_ptr<engine::Template> ProjectileTemplate;
    std::shared_ptr<Event::GameEvent> WeaponFiredEvent;

protected:
    void Update() override;

private:
    void Fire();
};

}  // namespace Core
