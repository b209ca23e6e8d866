/*
 * Checks what power-ups do to the ship that collects them: extra lives raise its health and rapid
 * fire shortens the reload on its weapon child. Tests either call Apply on a collector directly or
 * go through OnCollected with a collision record, which must lead to the same change. The fixture
 * starts the ship at health 3 and reload 0.25 s, and the expected numbers follow from those
 * values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/UpgradeHP.h"
#include "game/Core/UpgradeRapidFire.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GameEvent.h"
#include "game/Event/Records.h"
#include "support/EngineFixture.h"

namespace {

using Core::UpgradeHP;
using Core::UpgradeRapidFire;

// A ship as power-ups find it: health on the ship, the reload on its weapon child.
class UpgradeFixture : public testing_support::EngineFixture {
protected:
    UpgradeFixture() {
        // Health takes its maximum when enabled.
        health.MaxHealth = 3;
        // The component was added to an active ship and so was enabled before MaxHealth was set.
        // Switching it off and on runs the enabling step again, this time with 3.
        health.SetEnabled(false);
        health.SetEnabled(true);
        reload.TimeToDisable = 0.25f;
    }

    // The power-up is the sender of the record and the collector its other party, the one the
    // effect must reach. Swapping the two would aim the upgrade at the power-up itself.
    std::shared_ptr<Event::CollisionGameEventArgs> CaughtBy(engine::SceneObject& collector,
                                                            engine::SceneObject& powerup) {
        return std::make_shared<Event::CollisionGameEventArgs>(&powerup, engine::Time::time(),
                                                               &collector);
    }

    // A power-up kind on the power-up object, with the channels every spawnable raises.
    template <class Kind>
    Kind& Add() {
        // Repeated calls put several kinds on the same power-up object, as some tests do with both
        // kinds.
        auto& upgrade = powerup.AddComponent<Kind>();
        upgrade.SpawnableCreatedEvent = created;
        upgrade.SpawnableDestroyedEvent = destroyed;
        return upgrade;
    }

    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    // The order of these members matters: the ship must exist before its health and its weapon
    // child, and the weapon before its reload.
    engine::SceneObject& ship = Create("SpaceShip");
    Core::HealthComponent& health = ship.AddComponent<Core::HealthComponent>();
    engine::SceneObject& weapon = Create("Weapon", &ship);
    Core::DisableComponent& reload = weapon.AddComponent<Core::DisableComponent>();
    engine::SceneObject& powerup = Create("Powerup");
};

using UpgradeTest = UpgradeFixture;

TEST_F(UpgradeTest, KindsStartWithoutWeightOrStepsAndNameThemselves) {
    auto& life = Add<UpgradeHP>();
    auto& rapid = Add<UpgradeRapidFire>();
    EXPECT_EQ(life.Probability, 0.0f);
    EXPECT_EQ(rapid.Probability, 0.0f);
    EXPECT_EQ(rapid.UpgradeStep, 0.0f);
    EXPECT_EQ(rapid.MinReloadTime, 0.0f);
    EXPECT_EQ(life.GetRepr(), "1 Up");
    EXPECT_EQ(rapid.GetRepr(), "Rapid Fire");
}

// Each catch adds one life to the current health, from 3 to 4, 5 and 6. MaxHealth stays at 3 and
// does not cap the result.
TEST_F(UpgradeTest, ExtraLivesGrowPastTheStartingHealthWithoutLimit) {
    auto& life = Add<UpgradeHP>();
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        life.Apply(ship);
        seen.push_back(health.CurrentHealth());
    }
    EXPECT_EQ(seen, (std::vector<float>{4, 5, 6}));
}

TEST_F(UpgradeTest, SinglePrecisionReloadStepsGoOnceBelowTheMinimumThenStop) {
    auto& rapid = Add<UpgradeRapidFire>();
    rapid.UpgradeStep = 0.05f;
    rapid.MinReloadTime = 0.1f;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        rapid.Apply(ship);
        seen.push_back(reload.TimeToDisable);
    }
    EXPECT_FLOAT_EQ(seen[0], 0.2f);
    EXPECT_FLOAT_EQ(seen[1], 0.15f);
    // Still above the minimum by a rounding error, so the fourth catch takes another step.
    EXPECT_EQ(seen[2], 0.10000001f);
    EXPECT_GT(seen[2], rapid.MinReloadTime);
    EXPECT_NEAR(seen[3], 0.05f, 1e-6f);
    EXPECT_EQ(seen[4], seen[3]);
}

TEST_F(UpgradeTest, CollectedPowerupActsOnTheOtherPartyOfItsHit) {
    auto& life = Add<UpgradeHP>();
    auto& rapid = Add<UpgradeRapidFire>();
    rapid.UpgradeStep = 0.05f;
    rapid.MinReloadTime = 0.1f;

    // Both records name the ship as the other party. Health goes from 3 to 4 and the reload from
    // 0.25 to 0.2, the same as one direct Apply of each.
    life.OnCollected(CaughtBy(ship, powerup));
    rapid.OnCollected(CaughtBy(ship, powerup));

    EXPECT_EQ(health.CurrentHealth(), 4.0f);
    EXPECT_FLOAT_EQ(reload.TimeToDisable, 0.2f);
}

TEST_F(UpgradeTest, RapidFireShortensTheReloadUnderWay) {
    auto& target = Create("Target").AddComponent<Core::HealthComponent>();
    reload.ToDisable = &target;
    reload.TimeToDisable = 1.0f;
    auto& rapid = Add<UpgradeRapidFire>();
    rapid.UpgradeStep = 0.8f;
    rapid.MinReloadTime = 0.1f;
    // Five frames of 0.02 s use up 0.1 s of the one-second wait. The upgrade cuts the wait to 0.2
    // s, and six more frames bring the elapsed time to 0.22 s, so the target is back on. With the
    // old length it would still be off.
    reload.Disable();
    Frames(5);
    ASSERT_FALSE(target.enabled());

    rapid.Apply(ship);
    Frames(6);

    EXPECT_TRUE(target.enabled());
}

TEST_F(UpgradeTest, ARecordThatIsNoHitOrACollectorWithoutTheRightPartsIsReported) {
    auto& life = Add<UpgradeHP>();
    auto& rapid = Add<UpgradeRapidFire>();
    engine::SceneObject& rock = Create("Rock");

    // A plain record carries no other party, and the rock has neither health nor a weapon. Each
    // failure surfaces as MissingReference, and the ship's health must still be 3 afterwards.
    EXPECT_THROW(life.OnCollected(Event::RecordNow(ship)), engine::MissingReference);
    EXPECT_THROW(life.Apply(rock), engine::MissingReference);
    EXPECT_THROW(rapid.Apply(rock), engine::MissingReference);
    EXPECT_EQ(health.CurrentHealth(), 3.0f);
}

}  // namespace
