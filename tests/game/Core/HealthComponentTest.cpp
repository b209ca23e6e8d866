/*
 * Covers how `HealthComponent` counts and what it announces: each change raises
 * `HealthChangedEvent`, and a decrease that leaves the value at zero or below also raises
 * `ObjectDiedEvent`. The fixture attaches a recorder to each channel and notes `CurrentHealth` at
 * the moment of each raise. Later tests follow the trigger record from a collision through to the
 * death record, and check that enabling starts over at `MaxHealth`.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Core/CollisionComponent.h"
#include "game/Core/CollisionType.h"
#include "game/Core/HealthComponent.h"
#include "game/Event/GameEvent.h"
#include "game/Event/ObjectHitEventListener.h"
#include "game/Event/Records.h"
#include "support/CaseName.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;
using Operation = std::function<void(Core::HealthComponent&)>;

class HealthFixture : public testing_support::EngineFixture {
protected:
    HealthFixture() {
        health.ObjectDiedEvent = died;
        health.HealthChangedEvent = changed;
        health.MaxHealth = 3;
        // The value starts over only on enable: take the authored maximum now.
        health.SetEnabled(false);
        health.SetEnabled(true);
        // The value is read inside the raise, so the tests also prove that the health is updated
        // before listeners hear of it.
        changedRecords.onRaise = [this](auto&) { changedSeen.push_back(health.CurrentHealth()); };
        diedRecords.onRaise = [this](auto&) { diedSeen.push_back(health.CurrentHealth()); };
    }

    std::shared_ptr<Event::GameEvent> died = std::make_shared<Event::GameEvent>("died");
    std::shared_ptr<Event::GameEvent> changed = std::make_shared<Event::GameEvent>("changed");
    // The recorders are built from the channels and must stay declared below them.
    Recorder diedRecords{died};
    Recorder changedRecords{changed};
    std::vector<float> changedSeen;
    std::vector<float> diedSeen;
    engine::SceneObject& ship = Create("Ship");
    Core::HealthComponent& health = ship.AddComponent<Core::HealthComponent>();
};

struct HealthCase {
    const char* name;
    float maxHealth;
    std::vector<Operation> operations;
    std::vector<float> changedSeen;
    std::vector<float> diedSeen;
};

const Operation kHit = [](Core::HealthComponent& h) { h.DecreaseHealth(); };
const Operation kHeal = [](Core::HealthComponent& h) { h.IncreaseHealth(); };
Operation SetTo(float value) {
    return [value](Core::HealthComponent& h) { h.SetHealth(value); };
}

// Death belongs to the hit, not to the value: `SetHealth` to 0 or -2 announces a change alone, and
// so does healing from -2 to -1. Nothing is clamped or remembered either. A fourth hit takes 0 to
// -1 and announces a second death, healing at full health goes from 3 to 4, and with a maximum of
// 0 the first hit already kills.
const HealthCase kCases[] = {
    {"ThreeHits", 3, {kHit, kHit, kHit}, {2, 1, 0}, {0}},
    {"FourthHitDiesAgain", 3, {kHit, kHit, kHit, kHit}, {2, 1, 0, -1}, {0, -1}},
    {"IncreaseIsNotCapped", 3, {kHeal}, {4}, {}},
    {"HealAfterHit", 3, {kHit, kHeal, kHit}, {2, 3, 2}, {}},
    {"SetHealthZeroIsNoDeath", 3, {SetTo(0)}, {0}, {}},
    {"SetHealthBelowZeroIsNoDeath", 3, {SetTo(-2), kHeal}, {-2, -1}, {}},
    {"HitAfterSetHealth", 3, {SetTo(1), kHit}, {1, 0}, {0}},
    {"NoMaxHealth", 0, {kHit}, {-1}, {-1}},
};

class HealthCaseTest : public HealthFixture, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthCaseTest, AnnouncesEveryChangeAndEveryDeath) {
    const HealthCase& c = GetParam();
    health.MaxHealth = c.maxHealth;
    // The fixture has already enabled the component with a maximum of 3; without a new enable the
    // case's own maximum would not reach the current value.
    health.SetEnabled(false);
    health.SetEnabled(true);

    for (const Operation& operation : c.operations) {
        operation(health);
    }

    EXPECT_EQ(changedSeen, c.changedSeen);
    EXPECT_EQ(diedSeen, c.diedSeen);
    // `back()` needs a non-empty list, so each case must contain at least one operation that
    // changes the health.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), c.changedSeen.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthCaseTest, ::testing::ValuesIn(kCases),
                         testing_support::CaseName());

using HealthComponentTest = HealthFixture;

TEST_F(HealthComponentTest, DiesOnlyOnTheHitThatReachesZero) {
    std::vector<std::size_t> deathsAfterEachHit;
    for (int hit = 0; hit < 3; ++hit) {
        health.DecreaseHealth();
        deathsAfterEachHit.push_back(diedRecords.records.size());
    }
    EXPECT_EQ(deathsAfterEachHit, (std::vector<std::size_t>{0, 0, 1}));
}

TEST_F(HealthComponentTest, RecordsNameTheObjectTheTimeAndNoCauseWithoutTrigger) {
    Frames(5);
    health.IncreaseHealth();
    health.SetHealth(1);
    health.DecreaseHealth();

    std::vector<Event::GameEventArgsPtr> all = changedRecords.records;
    all.insert(all.end(), diedRecords.records.begin(), diedRecords.records.end());
    // Three changes (3 to 4, then 1, then 0) and the death caused by the last one.
    ASSERT_EQ(all.size(), 4u);
    for (const auto& record : all) {
        EXPECT_EQ(record->sender.tryGet(), &ship);
        EXPECT_EQ(record->triggerEvent, nullptr);
        EXPECT_FLOAT_EQ(record->time, engine::Time::time());
    }
    // The final hit raises both channels, each with a record of its own.
    EXPECT_NE(changedRecords.records.back(), diedRecords.records.back());
}

TEST_F(HealthComponentTest, IncreaseHandsOnItsTrigger) {
    Event::GameEventArgsPtr pickUp = Event::RecordNow(Create("ExtraLife"));

    health.IncreaseHealth(pickUp);

    ASSERT_EQ(changedRecords.records.size(), 1u);
    // Compares pointers: the pick-up's own record is handed on, not an equal copy.
    EXPECT_EQ(changedRecords.records[0]->triggerEvent, pickUp);
}

TEST_F(HealthComponentTest, HitRecordFromTheHitChannelIsPassedOnUnchanged) {
    // Leaves one hit to live, so a single overlap yields both a change and a death. The record of
    // this call is cleared to keep the counts below at one.
    health.SetHealth(1);
    changedRecords.records.clear();
    auto shipClass = std::make_shared<Core::CollisionType>("Ship");
    auto shotClass = std::make_shared<Core::CollisionType>("Projectile");
    auto hit = std::make_shared<Event::CollisionEvent>("ship hit");
    combat_test::CombatRecorder<Event::CollisionGameEventArgs> hitRecords{hit};
    auto& routing = ship.AddComponent<Core::CollisionComponent>();
    routing.CollisionType = shipClass;
    routing.CollidesWith = {shotClass};
    routing.ObjectHitEvent = hit;
    engine::SceneObject& wiring = Create("HitWiring", &ship);
    // Switched on after the binding, so the listener has its channel and response when it is
    // enabled.
    wiring.SetActive(false);
    auto& listener = wiring.AddComponent<Event::ObjectHitEventListener>();
    listener.Event = hit;
    listener.Response.Add(&health, &Core::HealthComponent::DecreaseHealth);
    wiring.SetActive(true);
    engine::SceneObject& shot = Create("Projectile");
    // The shot gets no hit channel, so the one hit record comes from the ship's side.
    shot.AddComponent<Core::CollisionComponent>().CollisionType = shotClass;

    // Sets off the whole chain inside this call, with no frame run: the overlap makes
    // `CollisionComponent` raise `hit`, the listener passes that record to `DecreaseHealth`, and
    // this raises `changed` and `died` with it as their trigger.
    ship.SendOverlapEnter(shot);

    ASSERT_EQ(hitRecords.records.size(), 1u);
    ASSERT_EQ(changedRecords.records.size(), 1u);
    ASSERT_EQ(diedRecords.records.size(), 1u);
    Event::GameEventArgsPtr cause = hitRecords.records[0];
    EXPECT_EQ(changedRecords.records[0]->triggerEvent, cause);
    EXPECT_EQ(diedRecords.records[0]->triggerEvent, cause);
    // The trigger is held as a base pointer; the cast shows that the collision details survive the
    // trip, so a listener to the death can find out what was hit.
    auto* collision =
        dynamic_cast<Event::CollisionGameEventArgs*>(diedRecords.records[0]->triggerEvent.get());
    ASSERT_NE(collision, nullptr);
    EXPECT_EQ(collision->OtherCollider.tryGet(), &shot);
}

// Each entry is a different way to reach an enable: through the component itself, or through the
// object that holds it.
struct RestartCase {
    const char* name;
    void (*restart)(engine::SceneObject& ship, Core::HealthComponent& health);
};

const RestartCase kRestarts[] = {
    {"ComponentReEnabled",
     [](engine::SceneObject&, Core::HealthComponent& h) {
         h.SetEnabled(false);
         h.SetEnabled(true);
     }},
    {"ObjectReActivated",
     [](engine::SceneObject& o, Core::HealthComponent&) {
         o.SetActive(false);
         o.SetActive(true);
     }},
};

class RestartTest : public HealthFixture, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, EveryEnableStartsOverAtMaxHealthSilently) {
    health.DecreaseHealth();
    health.DecreaseHealth();
    // Differs from the maximum of 3 at the first enable, so the result shows that the current
    // `MaxHealth` is read again and not a remembered one. Two hits have left the health at 1 by
    // now.
    health.MaxHealth = 5;
    changedRecords.records.clear();

    GetParam().restart(ship, health);

    EXPECT_FLOAT_EQ(health.CurrentHealth(), 5);
    EXPECT_TRUE(changedRecords.records.empty());
    EXPECT_TRUE(diedRecords.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RestartTest, ::testing::ValuesIn(kRestarts),
                         testing_support::CaseName());

TEST_F(HealthComponentTest, WorksWithoutChannels) {
    health.ObjectDiedEvent = nullptr;
    health.HealthChangedEvent = nullptr;

    // Four hits from 3 pass through 0 to -1, so the missing death channel is met twice and the
    // missing change channel on each hit.
    for (int hit = 0; hit < 4; ++hit) {
        health.DecreaseHealth();
    }

    EXPECT_FLOAT_EQ(health.CurrentHealth(), -1);
    // The recorder still listens to the old channel, which the fixture keeps alive, so this shows
    // that nothing is sent there any more.
    EXPECT_TRUE(changedRecords.records.empty());
}

}  // namespace
