/*
 * Looks up the collector's HealthComponent and has it add health; a collector without one is
 * treated as an error.
 */
#include "game/Core/UpgradeHP.h"

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Core/HealthComponent.h"

namespace Core {

void UpgradeHP::Apply(engine::SceneObject& collector) {
    engine::Ref<HealthComponent> health = collector.GetComponent<HealthComponent>();
    engine::Required(health, "the collector's HealthComponent").IncreaseHealth();
}

}  // namespace Core
