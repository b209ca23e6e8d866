/*
 * Places a ship, aliens, shots, meteors and powerups at chosen points and checks the direction the
 * autopilot answers with. The answer is -1 for left, 1 for right, 0 for standing still, or plus or
 * minus Fidget when the ship is already lined up. The tests move the ship themselves, since
 * GetDirection only reports a direction. Together they pin the priorities: dangers come before
 * powerups, powerups before aliens, and a reachable bonus alien before the ordinary ones.
 */
#include "game/Core/AutopilotController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/Meteor.h"
#include "game/Core/MeteorSpawner.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/Projectile.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "game/Core/UpgradeHP.h"
#include "game/Event/GameEvent.h"
#include "support/EngineFixture.h"

namespace {

// The ship starts at (0, -7), so a target's x is also its offset from the ship until a test moves
// it. The engine owns the objects, and the raw pointers here merely refer to them.
class AutopilotTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        ship = &Create("Ship");
        ship->setPosition({0, -7, 0});
        pilot.Ship = ship;
        gun = &Create("Gun");
        // This component makes the object a shooter of enemy shots when Shot names it as the
        // owner.
        gun->AddComponent<Core::AlienShootingController>();
    }

    // A spawnable of kind T standing at `at`, with the channels every spawnable raises.
    template <class T>
    T& Spawned(const char* name, engine::Vec3 at) {
        engine::SceneObject& object = Create(name);
        object.setPosition(at);
        auto& spawnable = object.AddComponent<T>();
        spawnable.SpawnableCreatedEvent = created;
        spawnable.SpawnableDestroyedEvent = destroyed;
        return spawnable;
    }

    engine::SceneObject& Alien(engine::Vec3 at) {
        return Spawned<Core::Alien>("Alien", at).sceneObject();
    }

    engine::SceneObject& Shot(engine::Vec3 at, engine::SceneObject* owner) {
        auto& shot = Spawned<Core::Projectile>("Shot", at);
        shot.Owner = owner;
        return shot.sceneObject();
    }

    engine::SceneObject& Flying(engine::SceneObject& object, engine::Vec3 speed) {
        object.AddComponent<Core::LinearMotionComponent>().Speed = speed;
        return object;
    }

    // A meteor from `from`, turned as the spawner turns it towards `aim`.
    engine::SceneObject& MeteorAimedAt(engine::Vec3 from, engine::Vec3 aim) {
        engine::SceneObject& meteor = Spawned<Core::Meteor>("Meteor", from).sceneObject();
        // The speed given below is along the meteor's own down axis, so this rotation decides
        // where it crosses the ship's height. Without it the meteor would fall straight down
        // whatever the aim.
        meteor.setRotation(Core::MeteorSpawner::DownAlong(aim - from));
        return Flying(meteor, {0, -5, 0});
    }

    engine::SceneObject& BonusAlien(engine::Vec3 at, float speed) {
        return Flying(Spawned<Core::Spawnable>("BonusAlien(Clone)", at).sceneObject(),
                      {speed, 0, 0});
    }

    // Lined up under its target the autopilot only stirs.
    bool Stirs(float direction) const { return std::fabs(direction) == pilot.Fidget; }

    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    Core::AutopilotController pilot{"Autopilot"};
    engine::SceneObject* ship = nullptr;
    engine::SceneObject* gun = nullptr;
};

TEST_F(AutopilotTest, LinesUpUnderTheLowestAlienAndStirsThere) {
    Alien({-5, 4, 0});
    // This alien is lower, at y 1 against 4, so the pilot goes right towards x = 3 although the
    // other one is to the left.
    Alien({3, 1, 0});
    EXPECT_EQ(pilot.GetDirection(), 1.0f);
    ship->setPosition({3.1f, -7, 0});
    float first = pilot.GetDirection();
    EXPECT_TRUE(Stirs(first)) << first;
    // The stirring changes sign with time: half a second later the same position gives the
    // opposite direction.
    RunFor(0.5f);
    EXPECT_EQ(pilot.GetDirection(), -first);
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
    // A shot 0.3 to one side sends the ship to the other side. One 2 units away is outside the
    // lane, so the pilot goes on stirring under the alien at x = 0.
    for (const Case& c : {Case{0.3f, -4, -1}, Case{-0.3f, -4, 1}, Case{2.0f, -4, 0}}) {
        engine::SceneObject& shot = Shot({c.shotX, c.shotY, 0}, gun);
        float direction = pilot.GetDirection();
        EXPECT_TRUE(c.expected == 0 ? Stirs(direction) : direction == c.expected)
            << c.shotX << ", " << c.shotY << ": " << direction;
        // The shot is destroyed and a frame is run before the next case, because a leftover shot
        // would still influence the next answer.
        engine.Destroy(shot);
        Frames(1);
    }
}

TEST_F(AutopilotTest, DodgesAFallingShotEvenWhenTheAlienThatFiredItIsGone) {
    // There is no owner to tell whose shot this is; what it has is a downward speed of 6, and that
    // must be enough to make the pilot dodge.
    Flying(Shot({0.3f, -4, 0}, nullptr), {0, -6, 0});
    EXPECT_EQ(pilot.GetDirection(), -1.0f);
}

TEST_F(AutopilotTest, IgnoresItsOwnShotsAndStandsStillWithNothingToDo) {
    Flying(Shot({0.2f, -5, 0}, ship), {0, 16, 0});
    // The result is exactly 0 and not a fidget, because stirring needs a target to stand under.
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
    // A pilot without a ship answers 0 even though an alien now stands to the right.
    pilot.Ship = nullptr;
    Alien({5, 1, 0});
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
}

TEST_F(AutopilotTest, IdleItStandsStillWhateverComes) {
    pilot.Idle = true;
    Alien({5, 1, 0});
    Shot({0.3f, -4, 0}, gun);
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
}

TEST_F(AutopilotTest, LeavesAMeteorsLaneAwayFromWhereItCrosses) {
    Alien({0, 1, 0});
    // Aimed half a unit to the ship's right; it reaches the ship's height in under a second.
    MeteorAimedAt({3, -3, 0}, {0.5f, -7, 0});
    // The alien straight above would only make the ship stir, so a full step left can come only
    // from the meteor, which crosses at x = 0.5.
    EXPECT_EQ(pilot.GetDirection(), -1.0f);
}

TEST_F(AutopilotTest, LeavesTowardsTheFieldWhenItsLimitStandsInTheWay) {
    auto& mover = ship->AddComponent<Core::SpaceShipMovementComponent>();
    mover.controller = std::make_shared<Core::MockMovementController>("Still");
    mover.LeftLimit = &Create("LeftLimit");
    mover.RightLimit = &Create("RightLimit");
    mover.LeftLimit->setPosition({-0.5f, -7, 0});
    mover.RightLimit->setPosition({12, -7, 0});
    MeteorAimedAt({3, -3, 0}, {0.5f, -7, 0});
    // Stepping left is the natural escape from a crossing at x = 0.5, as in the test above, but
    // the left limit at -0.5 leaves too little room. The pilot therefore goes right, through the
    // meteor's lane, where the field is open up to 12.
    EXPECT_EQ(pilot.GetDirection(), 1.0f);
}

TEST_F(AutopilotTest, WaitsRatherThanStepIntoAMeteorsLane) {
    Alien({-6, 1, 0});
    // Falls straight down three units to the ship's left, still two seconds away.
    MeteorAimedAt({-3, 3, 0}, {-3, -7, 0});
    // The ship is put 0.1 outside the lane's edge, computed from MeteorHalfWidth so that the case
    // survives a change of that value. The alien at -6 lies beyond the lane, so the pilot holds at
    // exactly 0. From x = 3 there is still room to approach.
    ship->setPosition({-3 + pilot.MeteorHalfWidth + 0.1f, -7, 0});
    EXPECT_EQ(pilot.GetDirection(), 0.0f);
    ship->setPosition({3, -7, 0});
    EXPECT_EQ(pilot.GetDirection(), -1.0f);
}

TEST_F(AutopilotTest, APassedOrDistantMeteorIsNoDanger) {
    Alien({0, 1, 0});
    // The first meteor is already below the ship at -8.5. The second has 37 units to fall at 5 a
    // second, over seven seconds, which is too far off to matter yet.
    MeteorAimedAt({0.2f, -8.5f, 0}, {0.2f, -20, 0});
    MeteorAimedAt({0.2f, 30, 0}, {0.2f, -7, 0});
    EXPECT_TRUE(Stirs(pilot.GetDirection()));
}

TEST_F(AutopilotTest, CatchesTheLowestFallingPowerupBeforeAimingAtAliens) {
    Alien({-5, 1, 0});
    Spawned<Core::UpgradeHP>("Powerup", {6, 2, 0});
    Spawned<Core::UpgradeHP>("Powerup", {4, -1, 0});
    // One that has fallen past the ship is lost.
    Spawned<Core::UpgradeHP>("Powerup", {-2, -8, 0});
    // The alien at -5 would draw the ship left, so going right shows that powerups come first.
    // Stirring at x = 4 then shows that the lower of the two falling powerups was chosen, not the
    // one at x = 6.
    EXPECT_EQ(pilot.GetDirection(), 1.0f);
    ship->setPosition({4, -7, 0});
    EXPECT_TRUE(Stirs(pilot.GetDirection()));
}

TEST_F(AutopilotTest, LeadsTheBonusAlienWhenNoAlienStandsBetween) {
    Alien({-5, 1, 0});
    // It flies left at 4 units a second; a shot takes 0.8 s to climb 12.8 units to it.
    BonusAlien({3.2f, 5.8f, 0}, -4);
    ship->setPosition({0, -7, 0});
    // In 0.8 s the bonus alien covers 3.2 units to the left, from 3.2 to 0, so the ship at 0 is
    // already in the right place. From 1.5 the pilot moves left even though the bonus alien is
    // still to its right.
    EXPECT_TRUE(Stirs(pilot.GetDirection()));
    ship->setPosition({1.5f, -7, 0});
    EXPECT_EQ(pilot.GetDirection(), -1.0f);
}

TEST_F(AutopilotTest, LeavesTheBonusAlienWhenAnAlienShieldsItOrItIsOutOfReach) {
    engine::SceneObject& shield = Alien({0, 2, 0});
    BonusAlien({0, 6, 0}, 0);
    // Lined up under the shielding alien, which is the target in either case.
    EXPECT_TRUE(Stirs(pilot.GetDirection()));
    shield.setPosition({-6, 2, 0});
    ship->setPosition({-6, -7, 0});
    // The bonus alien is now 6 units to the side and 13 above the ship, beyond a reach of 4, so
    // the pilot stays under the ordinary alien.
    pilot.BonusReach = 4;
    EXPECT_TRUE(Stirs(pilot.GetDirection()));
}

TEST_F(AutopilotTest, ObjectsMerelyNamedLikeTheBonusAlienAreNotChased) {
    Alien({-5, 1, 0});
    // The object stands to the right and lower than the alien, so chasing it would give 1 where -1
    // is expected.
    Create("BonusAlienSpawner").setPosition({1, 0, 0});
    EXPECT_EQ(pilot.GetDirection(), -1.0f);
}

}  // namespace
