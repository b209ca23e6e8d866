#include "game/Core/UpgradeRapidFire.h"

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Core/DisableComponent.h"

namespace Core {

void UpgradeRapidFire::Apply(engine::SceneObject& collector) {
    // The ship's reload is the switch-off on its weapon, a child of the ship.
    engine::Ref<DisableComponent> found = collector.GetComponentInChildren<DisableComponent>();
    DisableComponent& reload = engine::Required(found, "the collector's weapon reload");
    if (reload.TimeToDisable > MinReloadTime) {
        reload.TimeToDisable -= UpgradeStep;
    }
}

}  // namespace Core
