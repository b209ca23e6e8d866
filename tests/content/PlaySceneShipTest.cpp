// The ship's death in the play scene as it is loaded: it goes, and the game goes on behind the
// game over.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlaySceneFixture.h"
#include "content/Templates.h"
#include "engine/core/Ref.h"
#include "game/Core/Alien.h"
#include "game/Core/HealthComponent.h"
#include "support/CombatRecorder.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;
using engine::SceneObject;

// Long enough for a shot placed on its target to meet it in the physics world.
constexpr int kMeetingFrames = 3;

class PlaySceneShip : public play_test::PlaySceneFixture {
protected:
    PlaySceneShip() { Load({.autopilot = true, .counts = counts}); }

    void Shoot(engine::Vec3 where) {
        engine.Instantiate(*content::Templates::Get().enemyProjectile, where,
                           engine::Quat::Identity());
    }

    int ExplosionsNear(engine::Vec3 where) {
        int n = 0;
        for (const auto& object : engine.scene().objects()) {
            engine::Vec3 offset = object->position() - where;
            n += object->name() == "Explosion(Clone)" && !object->isDestroyed() &&
                 offset.x * offset.x + offset.y * offset.y < 0.25f;
        }
        return n;
    }

    std::vector<engine::Vec3> AlienPositions() {
        std::vector<engine::Vec3> positions;
        for (Core::Alien* alien : Named("Formation").GetComponentsInChildren<Core::Alien>(false)) {
            positions.push_back(alien->sceneObject().position());
        }
        return positions;
    }

    std::shared_ptr<Diagnostics::RunCounts> counts = std::make_shared<Diagnostics::RunCounts>();
    Recorder gameOver{assets.gameOver};
    Recorder shipHealthChanged{assets.shipHealthChanged};
};

// Two shots in the same frame on the last life: the second still lands before the ship goes.
TEST_F(PlaySceneShip, ItsDeathBlowsItUpAndTakesItOutOfPlay) {
    engine::Ref<SceneObject> ship = &Ship();
    engine::Vec3 deathPlace = Ship().position();
    Ship().GetComponent<Core::HealthComponent>()->SetHealth(1);

    Shoot(deathPlace);
    Shoot(deathPlace);
    Frames(kMeetingFrames);

    EXPECT_FALSE(ship.exists());
    EXPECT_EQ(ExplosionsNear(deathPlace), 1);
    EXPECT_GE(gameOver.records.size(), 1u);
    EXPECT_EQ(counts->shipHealth, 0) << "the summary counts lives left, never fewer than none";

    std::size_t changes = shipHealthChanged.records.size();
    int hits = counts->shipHits;
    Shoot(deathPlace);
    RunFor(1);
    EXPECT_EQ(shipHealthChanged.records.size(), changes) << "nothing hits a ship that is gone";
    EXPECT_EQ(counts->shipHits, hits);
    EXPECT_EQ(log.count(engine::LogKind::Exception), 0);
}

TEST_F(PlaySceneShip, TheFormationMarchesOnBehindTheGameOver) {
    Recorder spawnDone{assets.spawnDone};
    Ship().GetComponent<Core::HealthComponent>()->SetHealth(1);
    Shoot(Ship().position());
    Frames(kMeetingFrames);
    ASSERT_FALSE(gameOver.records.empty());

    for (int i = 0; i < 1000 && spawnDone.records.empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(spawnDone.records.empty()) << "the wave never stood in place";
    std::vector<engine::Vec3> inPlace = AlienPositions();
    RunFor(3);

    EXPECT_NE(AlienPositions(), inPlace);
    EXPECT_EQ(log.count(engine::LogKind::Exception), 0);
}

// Behind the game over the formation marches on below the play area and fires from there: shots
// that never were inside it must go all the same.
TEST_F(PlaySceneShip, ShotsFiredFromBelowThePlayAreaGoToo) {
    engine::Ref<SceneObject> shot = &engine.Instantiate(*content::Templates::Get().enemyProjectile,
                                                        {0, -40, 0}, engine::Quat::Identity());
    RunFor(2);
    EXPECT_TRUE(shot.exists()) << "a shot lives long enough to cross the field";
    RunFor(20);
    EXPECT_FALSE(shot.exists());
}

}  // namespace
