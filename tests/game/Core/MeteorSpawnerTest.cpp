/*
 * Tests when meteors fall, where they start and which way they point. A scripted controller steers
 * a ship whose movement channel reaches the spawner through a listener, so setting Direction
 * decides whether the spawner counts the ship as standing still. The tests run frames and then
 * look for objects with a Meteor component in the scene, while RunUntil also notes the time at
 * which each one appeared. The aim rule is checked on its own as a static function and then again
 * on the rotation of spawned meteors.
 */
#include "game/Core/MeteorSpawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Core/Meteor.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventListener.h"
#include "support/EngineFixture.h"

namespace {

using Core::MeteorSpawner;

// A ship steered by a scripted controller between two limits, whose movement channel the
// spawner hears as in the play scene.
class MeteorSpawnerFixture : public testing_support::EngineFixture {
protected:
    // The limits, the ship and the channels are created by the member initialisers further down,
    // which run before this body, so they can be used here.
    MeteorSpawnerFixture() {
        leftLimit.setPosition({-8, -6, 0});
        rightLimit.setPosition({8, -6, 0});
        ship.setPosition({-3, -6, 0});
        auto& mover = ship.AddComponent<Core::SpaceShipMovementComponent>();
        mover.controller = steering;
        mover.Speed = 2;
        mover.LeftLimit = &leftLimit;
        mover.RightLimit = &rightLimit;
        mover.ObjectMovedEvent = moved;
    }

    std::shared_ptr<engine::Template> Kind(const std::string& name) {
        return std::make_shared<engine::Template>(name, [this](engine::SceneObject& o) {
            // Adds no motion component, so a spawned meteor keeps its starting place and can be
            // checked long after it appeared.
            auto& meteor = o.AddComponent<Core::Meteor>();
            meteor.SpawnableCreatedEvent = created;
            meteor.SpawnableDestroyedEvent = destroyed;
        });
    }

    // Without hearsTheShip the spawner gets no listener and so learns nothing of the ship, neither
    // its position nor that it moves.
    MeteorSpawner& MakeSpawner(int kinds, float maxStationaryTime, bool hearsTheShip = true) {
        // Authored while inactive, as a scene's data is there before any hook runs.
        engine::SceneObject& host = Create("MeteorSpawner");
        host.SetActive(false);
        auto& spawner = host.AddComponent<MeteorSpawner>();
        for (int i = 0; i < kinds; ++i) {
            // The number in the name makes the kinds distinguishable, as Meteor0 and Meteor1, when
            // a test looks at the copies.
            spawner.MeteorTemplates.push_back(Kind("Meteor" + std::to_string(i)));
        }
        spawner.MaxStationaryTime = maxStationaryTime;
        if (hearsTheShip) {
            auto& listener = host.AddComponent<Event::GameEventListener>();
            listener.Event = moved;
            listener.Response.Add(&spawner, &MeteorSpawner::OnSpaceShipMoved);
        }
        host.SetActive(true);
        return spawner;
    }

    std::vector<engine::SceneObject*> Meteors() {
        std::vector<engine::SceneObject*> found;
        for (const auto& object : engine.scene().objects()) {
            if (object->GetComponent<Core::Meteor>() != nullptr) {
                found.push_back(object.get());
            }
        }
        return found;
    }

    // Runs frames until the game time reaches `until`, writing down when meteors appear.
    void RunUntil(float until) {
        // Game time is a sum of float steps, so the small margin keeps a time just short of the
        // target from costing one more frame.
        while (engine::Time::time() < until - 1e-4f) {
            Frames(1);
            // Adds one entry for each meteor beyond those already noted, so two in the same frame
            // get the same time. This counts on meteors staying in the scene: if one went away,
            // the next to appear would not be noted.
            while (Meteors().size() > meteorTimes.size()) {
                meteorTimes.push_back(engine::Time::time());
            }
        }
    }

    // The direction the meteor's own down axis points in.
    static engine::Vec3 Down(const engine::SceneObject& meteor) {
        return meteor.rotation().Rotate({0, -1, 0});
    }

    std::shared_ptr<Core::MockMovementController> steering =
        std::make_shared<Core::MockMovementController>("Steering");
    std::shared_ptr<Event::GameEvent> moved = std::make_shared<Event::GameEvent>("moved");
    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    engine::SceneObject& leftLimit = Create("LeftLimit");
    engine::SceneObject& rightLimit = Create("RightLimit");
    engine::SceneObject& ship = Create("SpaceShip");
    std::vector<float> meteorTimes;
};

using MeteorSpawnerTest = MeteorSpawnerFixture;

struct AimCase {
    const char* name;
    float meteorX;
    engine::Vec3 ship;
    engine::Vec3 aim;
};

class AimPoint : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimPoint, HalfAUnitBesideTheShipOnTheSideTheMeteorComesFrom) {
    engine::Vec3 meteor{GetParam().meteorX, MeteorSpawner::kSpawnHeight, 0};
    // The half unit goes to the right if the meteor's x is greater than the ship's, otherwise to
    // the left. With the ship at -3, a meteor at 2 aims at -2.5, and one at exactly -3 aims at
    // -3.5. These values are exact in float, so plain equality works.
    EXPECT_EQ(MeteorSpawner::AimPoint(meteor, GetParam().ship), GetParam().aim);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimPoint,
    ::testing::Values(AimCase{"FromTheRight", 2, {-3, -6, 0}, {-2.5f, -6, 0}},
                      AimCase{"FromTheLeft", -5, {-3, -6, 0}, {-3.5f, -6, 0}},
                      AimCase{"RightAboveCountsAsLeft", -3, {-3, -6, 0}, {-3.5f, -6, 0}},
                      AimCase{"NeverSteered", 4, {0, 0, 0}, {0.5f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeteorSpawnerTest, ComesWithoutAStationaryTime) {
    EXPECT_EQ(Create("Fresh").AddComponent<MeteorSpawner>().MaxStationaryTime, 0.0f);
}

TEST_F(MeteorSpawnerTest, FallsAfterStandingStillForLongerThanTheTimeThenAgainAndNotWhileMoving) {
    MakeSpawner(1, 3);
    steering->Direction = 0.25f;
    RunUntil(10);
    steering->Direction = 0;
    // The ship stops at 10, so with a time of 3 the first meteor falls just after 13 and the
    // second just after 16. The run ends at 17.5, before a third is due.
    RunUntil(17.5f);
    ASSERT_EQ(meteorTimes.size(), 2u);
    EXPECT_GT(meteorTimes[0], 13.0f);
    EXPECT_LE(meteorTimes[0], 13.0f + kDelta + 1e-4f);
    EXPECT_GT(meteorTimes[1] - meteorTimes[0], 3.0f);
    EXPECT_LE(meteorTimes[1] - meteorTimes[0], 3.0f + kDelta + 1e-4f);

    // Steering again starts the count afresh.
    steering->Direction = -0.25f;
    RunUntil(18.5f);
    steering->Direction = 0;
    // The ship stops again at 18.5, so the third meteor is due just after 21.5: still two at
    // 21.45, three at 21.6. Had the count not been reset, it would have fallen soon after 19.
    RunUntil(21.45f);
    EXPECT_EQ(meteorTimes.size(), 2u);
    RunUntil(21.6f);
    EXPECT_EQ(meteorTimes.size(), 3u);
}

TEST_F(MeteorSpawnerTest, AShipSteeredAgainstALimitCountsAsMoving) {
    MakeSpawner(1, 3);
    steering->Direction = -1;
    RunUntil(12);
    // Shows that the ship really was held at the limit, so it is the steering and not a change of
    // position that keeps the meteors away.
    EXPECT_EQ(ship.position().x, leftLimit.position().x);
    EXPECT_TRUE(meteorTimes.empty());
}

TEST_F(MeteorSpawnerTest, MeteorsFallFromTheSpawnLineWithTheirDownAxisOnTheAimPoint) {
    MakeSpawner(2, 0.5f);
    // The channel comes before the step, so the spawner knows where the ship stood before it.
    engine::Vec3 heardAt = ship.position();
    steering->Direction = 1;
    // One steered frame is enough to tell the spawner the ship's position. Without it the spawner
    // would aim beside the origin.
    Frames(1);
    steering->Direction = 0;
    RunFor(20);

    std::vector<engine::SceneObject*> meteors = Meteors();
    // A fall every 0.5 s plus at most one frame of 0.02 s makes about 38 in 20 s, so 30 leaves
    // some room.
    ASSERT_GE(meteors.size(), 30u);
    std::set<std::string> kinds;
    for (engine::SceneObject* meteor : meteors) {
        engine::Vec3 at = meteor->position();
        EXPECT_EQ(at.y, MeteorSpawner::kSpawnHeight);
        EXPECT_GE(at.x, -MeteorSpawner::kSpawnHalfWidth);
        EXPECT_LE(at.x, MeteorSpawner::kSpawnHalfWidth);
        EXPECT_EQ(meteor->parent(), nullptr);
        engine::Vec3 toAim = MeteorSpawner::AimPoint(at, heardAt) - at;
        engine::Vec3 down = Down(*meteor);
        // The cross product is zero when both directions lie on one line, even if they are
        // opposite. The dot product below rules out the opposite one.
        EXPECT_NEAR(down.x * toAim.y - down.y * toAim.x, 0, 1e-3f) << "not along the aim";
        EXPECT_GT(down.x * toAim.x + down.y * toAim.y, 0) << "turned away from the aim";
        // The meteor's own z axis must still be the world's, so it was turned within the plane and
        // not flipped over.
        EXPECT_NEAR(meteor->rotation().Rotate({0, 0, 1}).z, 1, 1e-5f);
        kinds.insert(meteor->name());
    }
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(MeteorSpawnerTest, ANeverSteeredShipIsLookedForBesideTheWorldsOrigin) {
    // The ship stands at (-3, -6), but with no listener the spawner keeps the origin as its
    // target.
    MakeSpawner(1, 0.2f, false);
    RunFor(5);
    std::vector<engine::SceneObject*> meteors = Meteors();
    ASSERT_FALSE(meteors.empty());
    for (engine::SceneObject* meteor : meteors) {
        engine::Vec3 at = meteor->position();
        engine::Vec3 down = Down(*meteor);
        // Following the down axis to height 0 lands half a unit beside x = 0.
        float landing = at.x + down.x * (0 - at.y) / down.y;
        // For example, a meteor at (2, 10) aims at (0.5, 0), so its down axis runs along (-1.5,
        // -10) and the landing is 2 - 1.5 = 0.5. An x of exactly 0 counts as left, as in AimPoint.
        EXPECT_NEAR(landing, at.x > 0 ? 0.5f : -0.5f, 1e-3f);
    }
}

TEST_F(MeteorSpawnerTest, AnEmptyTemplateListIsReportedOnceAndDropsNothing) {
    MeteorSpawner& spawner = MakeSpawner(0, 0.1f);
    RunFor(2);
    // Two seconds hold many waits of 0.1 s, yet there is a single error, because the spawner
    // disables itself when it finds the list empty.
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
    EXPECT_TRUE(log.contains("MeteorSpawner"));
    EXPECT_FALSE(spawner.enabled());
    EXPECT_TRUE(Meteors().empty());
}

}  // namespace
