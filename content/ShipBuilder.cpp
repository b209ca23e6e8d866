/*
 * Assembles the ship from its picture, body, mover, health and weapon, and wires them through the
 * asset channels. A hit from an enemy shot or a meteor lowers the health, and the health component
 * announces the death on its own channel. Both roles share everything up to the weapon's trigger;
 * the death wiring is added for a ship in play alone.
 */
#include "content/ShipBuilder.h"

#include "content/Bindings.h"
#include "content/Collisions.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/render/Sprite.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Core/KeyboardShootingController.h"
#include "game/Core/MockShootingController.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "game/Core/WeaponComponent.h"

namespace content {

namespace {

using engine::SceneObject;

// The marker is both a visible sign and the position the mover takes as its limit. It is created
// without a parent, so it stays put while the ship moves.
SceneObject& LimitMarker(engine::Scene& scene, const char* name, float x) {
    SceneObject& marker = scene.CreateObject(name);
    marker.setPosition({x, tuning::kShipY, 0});
    auto& look = marker.AddComponent<engine::Sprite>("limit_marker", tuning::kLimitMarkerSize,
                                                     tuning::kLimitMarkerOrder);
    look.color = tuning::kLimitMarkerColor;
    return marker;
}

// Fires whenever it is loaded; firing switches it off for the reload time.
Core::ShootingController& Trigger(SceneObject& weapon, ShipRole role) {
    if (role == ShipRole::Demonstration) {
        return weapon.AddComponent<Core::MockShootingController>();
    }
    return weapon.AddComponent<Core::KeyboardShootingController>();
}

// Firing and reloading form a loop: the weapon announces its shot, the listener on the same object
// hears it, and the reload component switches the weapon off for kReloadSeconds. Without that
// listener nothing here would space the shots out.
void BuildWeapon(engine::Scene& scene, SceneObject& ship, ShipRole role) {
    const GameAssets& assets = GameAssets::Get();
    // As a child of the ship the weapon keeps its muzzle offset wherever the ship flies.
    SceneObject& weaponHost = scene.CreateObject("Weapon", &ship);
    weaponHost.setLocalPosition({0, tuning::kMuzzleY, 0});
    Core::ShootingController& trigger = Trigger(weaponHost, role);
    auto& weapon = weaponHost.AddComponent<Core::WeaponComponent>();
    weapon.controller = &trigger;
    weapon.ProjectileTemplate = Templates::Get().playerProjectile;
    weapon.WeaponFiredEvent = assets.shipWeaponFired;
    auto& reload = weaponHost.AddComponent<Core::DisableComponent>();
    // Only the weapon is switched off, not its object, so the reload component beside it stays on.
    reload.ToDisable = &weapon;
    reload.TimeToDisable = tuning::kReloadSeconds;
    Listen(weaponHost, assets.shipWeaponFired, true)
        .Response.Add(&reload, &Core::DisableComponent::Disable);
}

}  // namespace

SceneObject& BuildShip(engine::Scene& scene, std::shared_ptr<Core::MovementController> controller,
                       ShipRole role) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& ship = scene.CreateObject("SpaceShip");
    ship.setPosition({0, tuning::kShipY, 0});
    ship.AddComponent<engine::Sprite>("player_ship", tuning::kShipSize, tuning::kShipOrder).color =
        tuning::kShipColor;
    AddSensorBody(ship, tuning::kShipOutline);

    auto& mover = ship.AddComponent<Core::SpaceShipMovementComponent>();
    // The mover takes over this reference to the controller; the parameter must not be used after
    // this line.
    mover.controller = std::move(controller);
    mover.Speed = tuning::kShipSpeed;
    // The limits lie at equal distances left and right of the middle. The mover keeps plain
    // pointers to the markers, so they have to last as long as it does.
    mover.LeftLimit = &LimitMarker(scene, "ShipLeftLimit", -tuning::kShipLimitX);
    mover.RightLimit = &LimitMarker(scene, "ShipRightLimit", tuning::kShipLimitX);
    mover.ObjectMovedEvent = assets.shipMoved;

    auto& health = ship.AddComponent<Core::HealthComponent>();
    health.MaxHealth = tuning::kShipLives;
    health.HealthChangedEvent = assets.shipHealthChanged;
    health.ObjectDiedEvent = assets.shipDied;
    // Hits by an alien's body are not in this list, so they cost no life here.
    RouteHits(ship, assets.shipClass, {assets.enemyProjectileClass, assets.meteorClass},
              assets.shipHit)
        .Response.Add(&health, bind::DecreaseHealth);
    BuildWeapon(scene, ship, role);
    // Leaving here skips the explosion and the removal, so a demonstration ship stays in the scene
    // even when its health runs out.
    if (role == ShipRole::Demonstration) {
        return ship;
    }

    // It dies as an alien does: it explodes and goes, so nothing hits it afterwards. A second hit
    // in the frame of its death finds the listener already off and blows up nothing more.
    auto& remains = ship.AddComponent<Core::InstantiateComponent>();
    remains.template_ = Templates::Get().explosion;
    auto& death = Listen(ship, assets.shipDied, true);
    // The order matters: the listener goes off first, then the explosion is made by a component
    // that sits on the ship, and the ship's own removal comes last.
    death.Response.Add(&death, bind::SetEnabled(death, false));
    death.Response.Add(&remains, &Core::InstantiateComponent::Instantiate);
    death.Response.Add(&remains, bind::DestroyObject(ship));
    return ship;
}

}  // namespace content
