#include "game/Core/WeaponComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "game/Core/Projectile.h"
#include "game/Event/Records.h"

namespace Core {

void WeaponComponent::Update() {
    if (engine::Required(controller, "controller").GetFireButtonDown()) {
        Fire();
    }
}

void WeaponComponent::Fire() {
    // At the top level, so that the shot flies on its own whatever the ship does next.
    engine::SceneObject& shot = engine::Engine::Get().Instantiate(
        engine::Required(ProjectileTemplate, "ProjectileTemplate"), sceneObject().position(),
        engine::Quat::Identity());
    engine::Ref<Projectile> projectile(shot.GetComponent<Projectile>());
    engine::Required(projectile, "Projectile of the fired copy").Owner = &sceneObject();
    if (WeaponFiredEvent) {
        WeaponFiredEvent->Raise(Event::RecordNow(sceneObject()));
    }
}

}  // namespace Core
