/*
 * Checks how a spawner turns template weights into a slot table, and when and where it drops
 * power-ups. The fixture fills in a spawner on an inactive host and then switches the host on, so
 * running frames drives its attempts. Drops are found by scanning the scene, while a recorder on
 * the created channel shows what was announced. The limits, the channels and the recorder are
 * fixture members shared by the spawner and the templates it is given.
 */
#include "game/Core/UpgradeSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/Core/UpgradeHP.h"
#include "game/Event/GameEvent.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using Core::UpgradeSpawner;

class UpgradeSpawnerFixture : public testing_support::EngineFixture {
protected:
    UpgradeSpawnerFixture() {
        left.setPosition({-4, 7, 0});
        right.setPosition({4, 7, 0});
    }

    // The build step runs each time the template makes an object and reads the channels through
    // this, so a template must not be used after its fixture is gone. The weight is captured by
    // value.
    std::shared_ptr<engine::Template> Kind(const std::string& name, float weight) {
        return std::make_shared<engine::Template>(name, [this, weight](engine::SceneObject& o) {
            auto& upgrade = o.AddComponent<Core::UpgradeHP>();
            upgrade.Probability = weight;
            upgrade.SpawnableCreatedEvent = created;
            upgrade.SpawnableDestroyedEvent = destroyed;
        });
    }

    // Authored while its object is inactive, as a scene's data is there before any hook runs.
    UpgradeSpawner& MakeSpawner(std::vector<float> weights, float attemptsPerSecond = 1,
                                float spawnProb = 1) {
        // The empty-list test looks for this object name in the log, so the two must change
        // together.
        engine::SceneObject& host = Create("PowerupSpawner");
        host.SetActive(false);
        auto& spawner = host.AddComponent<UpgradeSpawner>();
        spawner.LeftLimit = &left;
        spawner.RightLimit = &right;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            spawner.UpgradeTemplates.push_back(Kind("Kind" + std::to_string(i), weights[i]));
        }
        spawner.SpawnAttemptsPerSecond = attemptsPerSecond;
        spawner.SpawnProb = spawnProb;
        host.SetActive(true);
        return spawner;
    }

    // Finds drops by the base type Upgrade, which also matches UpgradeHP. Objects that are
    // inactive in the hierarchy do not count as dropped. The pointers are borrowed from the scene
    // and last as long as the objects do.
    std::vector<engine::SceneObject*> Dropped() {
        std::vector<engine::SceneObject*> found;
        for (const auto& object : engine.scene().objects()) {
            if (object->GetComponent<Core::Upgrade>() != nullptr && object->activeInHierarchy()) {
                found.push_back(object.get());
            }
        }
        return found;
    }

    engine::SceneObject& left = Create("Left");
    engine::SceneObject& right = Create("Right");
    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    // Must stay declared after created, because members are initialised in declaration order and
    // the recorder takes that channel.
    combat_test::CombatRecorder<Event::GameEventArgs> createdRecords{created};
};

struct TableCase {
    const char* name;
    std::vector<float> weights;
    // How many slots each template owns, and the first slot of each.
    std::vector<int> slots;
    std::vector<int> firstSlots;
};

class WeightTable : public UpgradeSpawnerFixture,
                    public ::testing::WithParamInterface<TableCase> {};

TEST_P(WeightTable, SlotsFollowTheWeightsAndLeftoversBelongToTheFirstTemplate) {
    UpgradeSpawner& spawner = MakeSpawner(GetParam().weights);
    // The table is read after one frame, so the spawner's start-up work has run.
    Frames(1);

    std::vector<int> slots(GetParam().weights.size(), 0);
    // A template that owns no slot keeps -1 here, which is what the weightless cases expect.
    std::vector<int> firstSlots(GetParam().weights.size(), -1);
    for (int slot = 0; slot < UpgradeSpawner::kSlots; ++slot) {
        int owner = spawner.Indices()[slot];
        // These stop the test on a bad owner, because the value is used as an index just below.
        ASSERT_GE(owner, 0);
        ASSERT_LT(owner, static_cast<int>(slots.size()));
        ++slots[owner];
        if (firstSlots[owner] < 0) {
            firstSlots[owner] = slot;
        }
    }
    EXPECT_EQ(slots, GetParam().slots);
    EXPECT_EQ(firstSlots, GetParam().firstSlots);
}

// With weights 1 and 2, template 0 owns slots 0 to 32 and template 1 owns slots 33 to 98. Slot 99
// falls back to template 0, which makes 34 and 66. Three equal weights leave the same slot over,
// hence 34, 33 and 33.
INSTANTIATE_TEST_SUITE_P(Cases, WeightTable,
                         ::testing::Values(
                             // 100/3 and 200/3 truncate to 33 and 66: slot 99 is left over.
                             TableCase{"OneAndTwo", {1, 2}, {34, 66}, {0, 33}},
                             TableCase{"SingleTemplate", {5}, {100}, {0}},
                             TableCase{"ThreeEqual", {1, 1, 1}, {34, 33, 33}, {0, 33, 66}},
                             TableCase{"WeightlessFirst", {0, 3}, {0, 100}, {-1, 0}},
                             // Nothing to normalise by: the table stays with the first template.
                             TableCase{"NoWeightAtAll", {0, 0}, {100, 0}, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeSpawnerFixture, ComesWithOneAttemptASecondAndNoChance) {
    // No frame runs here, so the values are the defaults a scene would have to override. A chance
    // of 0 means a spawner left as it comes drops nothing.
    auto& spawner = Create("Fresh").AddComponent<UpgradeSpawner>();
    EXPECT_EQ(spawner.SpawnAttemptsPerSecond, 1.0f);
    EXPECT_EQ(spawner.SpawnProb, 0.0f);
}

TEST_F(UpgradeSpawnerFixture, DropsInTheFirstFrameAfterEachFullIntervalNotBefore) {
    MakeSpawner({1});
    std::vector<float> dropTimes;
    for (int i = 0; i < 160; ++i) {
        Frames(1);
        // Drops stay in the scene, so a larger count than the noted times means a new one came in
        // this frame.
        if (Dropped().size() > dropTimes.size()) {
            dropTimes.push_back(engine::Time::time());
        }
    }

    // The first drop comes in the first frame past one second; each next one in the first
    // frame a full second after the frame of the one before.
    ASSERT_EQ(dropTimes.size(), 3u);
    // Each gap is measured from the frame of the previous drop, not from a fixed grid, so the
    // overshoot of one frame carries into the next interval. The small extra tolerance covers
    // single-precision time.
    float previous = 0;
    for (float time : dropTimes) {
        EXPECT_GT(time - previous, 1.0f);
        EXPECT_LE(time - previous, 1.0f + kDelta + 1e-4f);
        previous = time;
    }
}

TEST_F(UpgradeSpawnerFixture, DropsBetweenTheLimitsAtTheLeftLimitsHeightAtTheTopLevel) {
    // Ten attempts a second with certain success give an interval of 0.1 s. Waiting for a whole
    // frame stretches it to at most about 0.12 s with 0.02 s frames, so five seconds yield some 41
    // drops and the bound of 30 leaves room.
    UpgradeSpawner& spawner = MakeSpawner({1, 1}, 10);
    RunFor(5);

    std::vector<engine::SceneObject*> dropped = Dropped();
    ASSERT_GE(dropped.size(), 30u);
    for (engine::SceneObject* powerup : dropped) {
        EXPECT_GE(powerup->position().x, left.position().x);
        EXPECT_LE(powerup->position().x, right.position().x);
        EXPECT_EQ(powerup->position().y, left.position().y);
        EXPECT_EQ(powerup->parent(), nullptr);
        EXPECT_EQ(powerup->rotation(), engine::Quat::Identity());
    }
    EXPECT_EQ(spawner.sceneObject().children().size(), 0u);
}

TEST_F(UpgradeSpawnerFixture, ReadingTheWeightsAnnouncesNothing) {
    // A spawn chance of 0 rules out real drops, so a record on the created channel could come only
    // from the spawner looking into its templates for their weights.
    MakeSpawner({1, 2}, 1, 0);
    RunFor(3);
    EXPECT_TRUE(createdRecords.records.empty());
    EXPECT_TRUE(Dropped().empty());
}

TEST_F(UpgradeSpawnerFixture, ReEnablingWaitsAFullIntervalAgain) {
    UpgradeSpawner& spawner = MakeSpawner({1});
    // The spawner is enabled for 1.8 s in total before the first check, longer than its interval.
    // Finding no drop shows that the 0.9 s from before the pause is not carried over. The last 0.2
    // s brings the new wait to 1.1 s.
    RunFor(0.9f);
    spawner.SetEnabled(false);
    RunFor(2);
    spawner.SetEnabled(true);
    RunFor(0.9f);
    EXPECT_TRUE(Dropped().empty());
    RunFor(0.2f);
    EXPECT_EQ(Dropped().size(), 1u);
}

TEST_F(UpgradeSpawnerFixture, AnEmptyTemplateListIsReportedOnceAndDropsNothing) {
    UpgradeSpawner& spawner = MakeSpawner({});
    // Three seconds would cover several attempts, so a single error shows that the report is not
    // repeated; the spawner switches itself off.
    RunFor(3);
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
    EXPECT_TRUE(log.contains("PowerupSpawner"));
    EXPECT_FALSE(spawner.enabled());
    EXPECT_TRUE(Dropped().empty());
}

}  // namespace
