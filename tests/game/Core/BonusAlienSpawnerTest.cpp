/*
 * Runs the bonus alien spawner against simulated time and counts what appears in the scene. The
 * fixture supplies two entry points and a template whose only component is a linear motion, and
 * that component is how the tests recognise a spawned alien. The spawner is configured before
 * activation because it fixes its attempt rate when it is created. The tests cover the defaults,
 * the side and direction of entry, the timing of attempts and a zero chance.
 */
#include "game/Core/BonusAlienSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Core/LinearMotionComponent.h"
#include "support/EngineFixture.h"

namespace {

using Core::BonusAlienSpawner;

class BonusAlienSpawnerTest : public testing_support::EngineFixture {
protected:
    BonusAlienSpawnerTest() {
        // The heights differ on purpose: y stays constant in level flight, so it still tells which
        // side an alien came from after its x has changed.
        leftEntry.setPosition({-15, 7, 0});
        rightEntry.setPosition({15, 7.5f, 0});
    }

    // Authored while its object is inactive, so that its creation sees the values.
    BonusAlienSpawner& MakeSpawner(float attemptsPerSecond, float spawnProb) {
        engine::SceneObject& host = Create("BonusAlienSpawner");
        host.SetActive(false);
        auto& spawner = host.AddComponent<BonusAlienSpawner>();
        spawner.BonusTemplate = bonus;
        spawner.LeftSpawnPoint = &leftEntry;
        spawner.RightSpawnPoint = &rightEntry;
        spawner.SpawnAttemptsPerSecond = attemptsPerSecond;
        spawner.SpawnProb = spawnProb;
        host.SetActive(true);
        return spawner;
    }

    // Finds spawned aliens by their LinearMotionComponent. A test that gave that component to
    // another object would have it counted too.
    std::vector<engine::SceneObject*> BonusAliens() {
        std::vector<engine::SceneObject*> found;
        for (const auto& object : engine.scene().objects()) {
            if (object->GetComponent<Core::LinearMotionComponent>() != nullptr) {
                found.push_back(object.get());
            }
        }
        return found;
    }

    // These initialisers run before the constructor body, which relies on both objects existing
    // when it positions them.
    engine::SceneObject& leftEntry = Create("LeftEntry");
    engine::SceneObject& rightEntry = Create("RightEntry");
    std::shared_ptr<engine::Template> bonus =
        std::make_shared<engine::Template>("BonusAlien", [](engine::SceneObject& o) {
            o.AddComponent<Core::LinearMotionComponent>().Speed = {2, 0, 0};
        });
};

TEST_F(BonusAlienSpawnerTest, ComesWithOneAttemptASecondAndOneChanceInTen) {
    auto& spawner = Create("Fresh").AddComponent<BonusAlienSpawner>();
    EXPECT_EQ(spawner.SpawnAttemptsPerSecond, 1.0f);
    EXPECT_EQ(spawner.SpawnProb, 0.1f);
}

TEST_F(BonusAlienSpawnerTest, EachBonusAlienFliesAwayFromTheSideItEntersBy) {
    MakeSpawner(20, 1);
    RunFor(4);

    std::vector<engine::SceneObject*> aliens = BonusAliens();
    // Twenty attempts a second for 4 seconds make about 80 aliens at a chance of 1. Asking for 40
    // leaves room for timing and still makes it very unlikely that one side is never drawn.
    ASSERT_GE(aliens.size(), 40u);
    int fromTheLeft = 0;
    int fromTheRight = 0;
    for (engine::SceneObject* alien : aliens) {
        engine::Vec3 speed = alien->GetComponent<Core::LinearMotionComponent>()->Speed;
        // Where it entered: the two points stand at different heights, and it flies level.
        bool right = alien->position().y == rightEntry.position().y;
        // The template flies at +2 along x. Entering from the right must flip that speed, while
        // the rotation stays at identity.
        EXPECT_EQ(speed, (right ? engine::Vec3{-2, 0, 0} : engine::Vec3{2, 0, 0}));
        EXPECT_EQ(alien->rotation(), engine::Quat::Identity());
        EXPECT_EQ(alien->parent(), nullptr);
        EXPECT_NE(alien->name().find("BonusAlien"), std::string::npos);
        (right ? fromTheRight : fromTheLeft) += 1;
    }
    EXPECT_GT(fromTheLeft, 0);
    EXPECT_GT(fromTheRight, 0);
}

TEST_F(BonusAlienSpawnerTest, TheFirstAttemptComesAFullIntervalAfterTheEnable) {
    BonusAlienSpawner& spawner = MakeSpawner(1, 1);
    RunFor(0.9f);
    spawner.SetEnabled(false);
    RunFor(1);
    spawner.SetEnabled(true);
    // The spawner was enabled for 0.9 s before the pause, so a timer that carried on would fire
    // 0.1 s into this run. It restarts instead: nothing at 0.96 s, one alien by 1.06 s.
    RunFor(0.96f);
    EXPECT_TRUE(BonusAliens().empty());
    RunFor(0.1f);
    EXPECT_EQ(BonusAliens().size(), 1u);
}

TEST_F(BonusAlienSpawnerTest, TheRateIsTakenWhenCreated) {
    BonusAlienSpawner& spawner = MakeSpawner(1, 1);
    // At 50 a second, half a second would hold about 25 attempts. None comes, because the interval
    // of one second was fixed at creation.
    spawner.SpawnAttemptsPerSecond = 50;
    RunFor(0.5f);
    EXPECT_TRUE(BonusAliens().empty());
}

TEST_F(BonusAlienSpawnerTest, NoAttemptSucceedsWithoutAChance) {
    // About 150 attempts are made in the 3 seconds, so an empty scene shows that a chance of 0
    // fails each time and not just by luck.
    MakeSpawner(50, 0);
    RunFor(3);
    EXPECT_TRUE(BonusAliens().empty());
}

}  // namespace
