#pragma once

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "game/Core/Alien.h"
#include "game/Core/Projectile.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventArgs.h"
#include "support/EngineFixture.h"

namespace skill_test {

// A headless scene with physics, where the rules are asked about kills and steps of objects
// made to measure.
class SkillFixture : public testing_support::EngineFixture {
protected:
    SkillFixture() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

    // An alien with the given outline around its centre, as the formation's aliens have one.
    engine::SceneObject& MakeAlien(engine::Vec3 at, engine::Vec2 outline = {0.9f, 0.65f},
                                   const std::string& name = "Alien(Clone)",
                                   engine::Color color = {0.3f, 1.0f, 1.0f, 1}) {
        engine::SceneObject& alien = Create(name);
        alien.setPosition(at);
        alien.AddComponent<engine::Sprite>().color = color;
        alien.AddComponent<engine::BoxCollider>().setSize(outline);
        Announced(alien.AddComponent<Core::Alien>());
        return alien;
    }

    // A shot; `owner` is the gun that fired it.
    engine::SceneObject& MakeProjectile(engine::Vec3 at, engine::SceneObject* owner = nullptr) {
        engine::SceneObject& shot = Create("Projectile(Clone)");
        shot.setPosition(at);
        Announced(shot.AddComponent<Core::Projectile>()).Owner = owner;
        return shot;
    }

    // The gun an alien fires from, as the alien templates hang it below the alien.
    engine::SceneObject& GunOf(engine::SceneObject& alien) { return Create("Gun", &alien); }

    // Spawned objects announce their start and their end.
    template <class Kind>
    Kind& Announced(Kind& spawnable) {
        spawnable.SpawnableCreatedEvent = created;
        spawnable.SpawnableDestroyedEvent = destroyed;
        return spawnable;
    }

    static Event::GameEventArgsPtr Record(engine::SceneObject& sender, float time) {
        return std::make_shared<Event::GameEventArgs>(&sender, time);
    }
    static Event::GameEventArgsPtr Collision(engine::SceneObject& sender,
                                             engine::SceneObject& other, float time) {
        return std::make_shared<Event::CollisionGameEventArgs>(&sender, time, &other);
    }

    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("Created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("Destroyed");
};

}  // namespace skill_test
