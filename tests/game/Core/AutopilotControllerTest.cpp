#include "game/Core/AutopilotController.h"

#include <gtest/gtest.h>

#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/Projectile.h"
#include "game/Event/GameEvent.h"
#include "support/EngineFixture.h"

namespace {

class AutopilotTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        ship = &Create("Ship");
        ship->setPosition({0, -7, 0});
        pilot.Ship = ship;
        gun = &Create("Gun");
        gun->AddComponent<Core::AlienShootingController>();
    }

    engine::SceneObject& Alien(engine::Vec3 at) {
        engine::SceneObject& alien = Create("Alien");
        alien.setPosition(at);
        Announce(alien.AddComponent<Core::Alien>());
        return alien;
    }

    engine::SceneObject& Shot(engine::Vec3 at, engine::SceneObject* owner) {
        engine::SceneObject& shot = Create("Shot");
        shot.setPosition(at);
        auto& projectile = shot.AddComponent<Core::Projectile>();
        projectile.Owner = owner;
        Announce(projectile);
        return shot;
    }

    // Spawnables raise their channels without looking: the play scene gives each one.
    void Announce(Core::Spawnable& spawnable) {
        spawnable.SpawnableCreatedEvent = spawned;
        spawnable.SpawnableDestroyedEvent = spawned;
    }

    std::shared_ptr<Event::GameEvent> spawned = std::make_shared<Event::GameEvent>("spawned");
    Core::AutopilotController pilot{"Autopilot"};
    engine::SceneObject* ship = nullptr;
    engine::SceneObject* gun = nullptr;
};

TEST_F(AutopilotTest, LinesUpUnderTheLowestAlien) {
    Alien({-5, 4, 0});
    Alien({3, 1, 0});
    EXPECT_EQ(pilot.GetDirection(), 1.0f);
    ship->setPosition({3.1f, -7, 0});
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
    ship->setPosition({6, -7, 0});
    EXPECT_EQ(pilot.GetDirection(), -1.0f);
}

TEST_F(AutopilotTest, StepsOutOfTheLaneOfAFallingEnemyShot) {
    Alien({0, 1, 0});
    struct Case {
        float shotX;
        float shotY;
        float expected;
    };
    for (const Case& c :
         {Case{0.3f, -4, -1}, Case{-0.3f, -4, 1}, Case{0.3f, 0, 0}, Case{2.0f, -4, 0}}) {
        engine::SceneObject& shot = Shot({c.shotX, c.shotY, 0}, gun);
        EXPECT_EQ(pilot.GetDirection(), c.expected) << c.shotX << ", " << c.shotY;
        engine.Destroy(shot);
        Frames(1);
    }
}

TEST_F(AutopilotTest, IgnoresItsOwnShotsAndStandsStillWithNothingToDo) {
    Shot({0.2f, -5, 0}, ship);
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
    pilot.Ship = nullptr;
    Alien({5, 1, 0});
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
}

}  // namespace
