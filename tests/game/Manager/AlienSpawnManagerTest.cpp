/*
 * Follows the manager's count of living aliens through the requests it makes for new waves. The
 * counting spawner creates nothing, so each test decides how many aliens a wave has by calling the
 * created and destroyed handlers itself. The first request comes with the first frame, which is
 * why a frame runs before aliens are announced; later ones come when a death brings the count back
 * to zero.
 */
#include "game/Manager/AlienSpawnManager.h"

#include <gtest/gtest.h>

#include "game/Core/IEnemySpawner.h"
#include "game/Event/Records.h"
#include "support/EngineFixture.h"

namespace {

class CountingSpawner : public engine::Component, public Core::IEnemySpawner {
public:
    int requests = 0;
    void SpawnAliens() override { ++requests; }
};

class AlienSpawnManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        spawner = &Create("Spawner").AddComponent<CountingSpawner>();
        manager = &Create("Manager").AddComponent<Manager::AlienSpawnManager>();
        manager->Spawner = &spawner->sceneObject();
        alien = &Create("Alien");
    }
    void Created(int n) { Tell(&Manager::AlienSpawnManager::OnAlienCreated, n); }
    void Destroyed(int n) { Tell(&Manager::AlienSpawnManager::OnAlienDestroyed, n); }
    // All n records name the same alien, so the tests rely on the manager counting records and not
    // distinct objects.
    void Tell(void (Manager::AlienSpawnManager::*handler)(const Event::GameEventArgsPtr&), int n) {
        for (int i = 0; i < n; ++i) {
            (manager->*handler)(Event::RecordNow(*alien));
        }
    }

    CountingSpawner* spawner = nullptr;
    Manager::AlienSpawnManager* manager = nullptr;
    engine::SceneObject* alien = nullptr;
};

TEST_F(AlienSpawnManagerTest, AsksForTheFirstWaveWhenItStarts) {
    EXPECT_EQ(spawner->requests, 0);
    Frames(1);
    EXPECT_EQ(spawner->requests, 1);
    // The count rests at zero through these frames, yet no request follows: it takes a death to
    // ask for the next wave.
    Frames(5);
    EXPECT_EQ(spawner->requests, 1);
}

TEST_F(AlienSpawnManagerTest, AsksForTheNextWaveWhenTheLastAlienIsGone) {
    Frames(1);
    Created(3);
    Destroyed(2);
    EXPECT_EQ(spawner->requests, 1);
    Destroyed(1);
    EXPECT_EQ(spawner->requests, 2);
}

TEST_F(AlienSpawnManagerTest, CountsEveryWaveTogether) {
    Frames(1);
    Created(2);
    Destroyed(2);
    EXPECT_EQ(spawner->requests, 2);
    // The next wave's first alien appears while the count was 0; it is counted like any other.
    Created(1);
    Destroyed(1);
    EXPECT_EQ(spawner->requests, 3);
}

// A destroyed record for an alien it never counted must not push the count below zero: the next
// wave's last death would then never bring it back to zero.
TEST_F(AlienSpawnManagerTest, NeverCountsBelowZeroSaysSoOnceAndTheNextWaveStillComes) {
    Frames(1);
    // Both records are surplus at a count of 0. They bring no request, and the two together give
    // one warning.
    Destroyed(2);
    EXPECT_EQ(spawner->requests, 1);
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1);

    Created(1);
    Destroyed(1);
    EXPECT_EQ(spawner->requests, 2);
    // This surplus death must leave the count at 0, so that the next wave goes to 2 and back. From
    // -1 it would reach only 1 and hit zero one death too early.
    Destroyed(1);
    Created(2);
    Destroyed(2);
    EXPECT_EQ(spawner->requests, 3);
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1) << "said once";
}

TEST_F(AlienSpawnManagerTest, MissingSpawnerIsReportedAndTheFrameGoesOn) {
    // One exception over two frames: the request fails when the manager starts and is not tried
    // again in the next frame.
    ExpectEscapedExceptions(1);
    manager->Spawner = nullptr;
    Frames(2);
    EXPECT_TRUE(log.contains("Spawner"));
    EXPECT_EQ(spawner->requests, 0);
}

}  // namespace
