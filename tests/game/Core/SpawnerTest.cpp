/*
 * Checks a spawner that releases decals from a pool, one per cooldown, and takes them back when
 * they leave a collision. The pool is a queue: releases take from the front and returns join at
 * the back. Decals stay children of the spawner whether in or out, so the number of children tells
 * how many were ever made and the active ones are those released. Cases run game time, look at
 * both sets and hand decals back through the collision handler.
 */
#include "game/Core/Spawner.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "support/EngineFixture.h"

namespace {

using Core::Spawner;

class SpawnerTest : public testing_support::EngineFixture {
protected:
    // Authored while inactive: the pool is made when the spawner is created.
    Spawner& MakeSpawner(int poolSize, float cooldown, float probability = 1) {
        engine::SceneObject& host = Create("DecalSpawner");
        // Away from the origin, so a decal placed at the spawner can be told from one left at the
        // default position.
        host.setPosition({2, 9, 0});
        host.SetActive(false);
        auto& spawner = host.AddComponent<Spawner>();
        spawner.template_ = decal;
        spawner.poolSize = poolSize;
        spawner.cooldown = cooldown;
        spawner.probability = probability;
        host.SetActive(true);
        return spawner;
    }

    // The pool in its own order, front first, as plain pointers that can be compared with the
    // children. A decal that no longer exists would show up as null.
    static std::vector<engine::SceneObject*> PoolOf(const Spawner& spawner) {
        std::vector<engine::SceneObject*> objects;
        for (const auto& decal : spawner.Pool()) {
            objects.push_back(decal.tryGet());
        }
        return objects;
    }

    // Builds a new list, so a caller may return decals while walking through it.
    static std::vector<engine::SceneObject*> Active(const Spawner& spawner) {
        std::vector<engine::SceneObject*> active;
        for (engine::SceneObject* child : spawner.sceneObject().children()) {
            if (child->activeSelf()) {
                active.push_back(child);
            }
        }
        return active;
    }

    void Return(Spawner& spawner, engine::SceneObject& decal) {
        // Calls the handler directly with the decal as sender, which is how the spawner learns
        // what came back.
        spawner.OnDecalCollisionExit(
            std::make_shared<Event::CollisionGameEventArgs>(&decal, engine::Time::time(), nullptr));
    }

    std::shared_ptr<engine::Template> decal =
        std::make_shared<engine::Template>("Decal", [](engine::SceneObject& o) {
            // A scale other than 1, so that the return of a decal can be seen to restore the
            // template's scale.
            o.setLocalScale({0.1f, 0.1f, 0.1f});
        });
};

TEST_F(SpawnerTest, ComesWithoutCooldownOrPoolAndAlwaysReleases) {
    auto& spawner = Create("Fresh").AddComponent<Spawner>();
    EXPECT_EQ(spawner.cooldown, 0.0f);
    EXPECT_EQ(spawner.probability, 1.0f);
    EXPECT_EQ(spawner.lastSpawn, 0.0f);
    EXPECT_EQ(spawner.poolSize, 0);
    EXPECT_TRUE(spawner.Pool().empty());
}

TEST_F(SpawnerTest, MakesItsPoolInAdvanceAsInactiveChildrenAtItsPlace) {
    Spawner& spawner = MakeSpawner(4, 1);
    ASSERT_EQ(spawner.Pool().size(), 4u);
    EXPECT_EQ(PoolOf(spawner), spawner.sceneObject().children());
    for (engine::SceneObject* decal : PoolOf(spawner)) {
        EXPECT_FALSE(decal->activeSelf());
        EXPECT_EQ(decal->position(), spawner.sceneObject().position());
        EXPECT_EQ(decal->rotation(), engine::Quat::Identity());
    }
}

TEST_F(SpawnerTest, ReleasesTheOldestDecalOncePerCooldownAndTakesReturnsAtTheBack) {
    Spawner& spawner = MakeSpawner(3, 0.5f);
    std::vector<engine::SceneObject*> made = PoolOf(spawner);

    // With a cooldown of 0.5 s nothing is out at 0.45 s, the first decal is out at 0.55 s and the
    // second at 1.05 s.
    RunFor(0.45f);
    EXPECT_TRUE(Active(spawner).empty());
    RunFor(0.1f);
    ASSERT_EQ(Active(spawner), std::vector<engine::SceneObject*>{made[0]});
    RunFor(0.5f);
    EXPECT_EQ(Active(spawner), (std::vector<engine::SceneObject*>{made[0], made[1]}));

    // Changes the place, the turn and the size, so the checks after the return show that each of
    // them is reset.
    made[0]->setPosition({-3, -9, 0});
    made[0]->setRotation(engine::Quat::AboutZ(30));
    made[0]->setLocalScale({1, 1, 1});
    Return(spawner, *made[0]);

    EXPECT_EQ(PoolOf(spawner), (std::vector<engine::SceneObject*>{made[2], made[0]}));
    EXPECT_FALSE(made[0]->activeSelf());
    EXPECT_EQ(made[0]->position(), spawner.sceneObject().position());
    EXPECT_EQ(made[0]->rotation(), engine::Quat::Identity());
    EXPECT_EQ(made[0]->localScale(), (engine::Vec3{0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(made[0]->parent(), &spawner.sceneObject());
}

TEST_F(SpawnerTest, AnEmptyPoolStillReleasesAndTheNewDecalJoinsWhenReturned) {
    Spawner& spawner = MakeSpawner(0, 0.5f);
    RunFor(0.55f);
    std::vector<engine::SceneObject*> released = Active(spawner);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(spawner.Pool().empty());
    EXPECT_EQ(released[0]->position(), spawner.sceneObject().position());

    Return(spawner, *released[0]);
    EXPECT_EQ(PoolOf(spawner), released);
    RunFor(0.5f);
    // The decal made for the first release is used again for the second, so there is still just
    // one child.
    EXPECT_EQ(Active(spawner), released);
    EXPECT_EQ(spawner.sceneObject().children().size(), 1u);
}

TEST_F(SpawnerTest, APoolLargeEnoughNeverGrows) {
    // Releases fall about 0.2, 0.4 and 0.6 s in, and the first decal is back at about 0.7 s,
    // before the release at 0.8 s. Three are therefore enough for the whole six seconds.
    Spawner& spawner = MakeSpawner(3, 0.2f);
    // Every decal comes back after half a second out: never more than three are out at once.
    std::map<engine::SceneObject*, float> outSince;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        float now = engine::Time::time();
        for (engine::SceneObject* decal : Active(spawner)) {
            // Inserts the decal with the present time when it is first seen out; on later frames
            // the entry keeps its old time and `released` is false.
            auto [entry, released] = outSince.try_emplace(decal, now);
            if (!released && now - entry->second >= 0.5f) {
                Return(spawner, *decal);
                // Forgotten on return, so that its next release starts a new half second.
                outSince.erase(entry);
            }
        }
    }
    // Makes sure that decals were really going out, as the count of children would also hold for a
    // spawner that did nothing.
    EXPECT_GT(outSince.size(), 0u);
    EXPECT_EQ(spawner.sceneObject().children().size(), 3u);
}

TEST_F(SpawnerTest, NoReleaseWithoutAChance) {
    // A draw is never below 0.
    Spawner& spawner = MakeSpawner(2, 0, 0);
    RunFor(2);
    EXPECT_TRUE(Active(spawner).empty());
    EXPECT_EQ(spawner.Pool().size(), 2u);
    // A turn lost to chance still counts as a turn: lastSpawn moves on although nothing was
    // released.
    EXPECT_EQ(spawner.lastSpawn, engine::Time::time());
}

}  // namespace
