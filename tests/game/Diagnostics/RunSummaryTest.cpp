/*
 * Feeds a run summary by calling its event handlers directly, in place of a running game, and
 * checks what it writes into a shared counts record. The fixture makes a host object with one
 * summary on it; tests that depend on when a summary begins, or on what it remembers, add a new
 * one pointed at the same counts. The handlers take effect at once, so the wave test alone runs
 * the clock, and the reload test alone ends the engine to get its value.
 */
#include "game/Diagnostics/RunSummary.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/Projectile.h"
#include "game/Core/UpgradeHP.h"
#include "game/Core/UpgradeRapidFire.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GameEvent.h"
#include "game/Event/Records.h"
#include "game/Skillshot/SkillEvent.h"
#include "support/EngineFixture.h"

namespace {

class RunSummaryTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        host = &Create("Summary");
        summary = &host->AddComponent<Diagnostics::RunSummary>();
        summary->Counts = counts;
    }
    Event::GameEventArgsPtr Record() { return Event::RecordNow(*host); }

    template <class Kind>
    engine::SceneObject& Powerup() {
        // The object has the same name for any Kind, so the label found in the counts has to come
        // from the upgrade component.
        engine::SceneObject& powerup = Create("Powerup");
        auto& upgrade = powerup.AddComponent<Kind>();
        upgrade.SpawnableCreatedEvent = channel;
        upgrade.SpawnableDestroyedEvent = channel;
        return powerup;
    }
    // The sender is the object that was struck and the other is what reached it: a meteor and a
    // shot, or a powerup and the ship.
    Event::CollisionGameEventArgsPtr Hit(engine::SceneObject& sender, engine::SceneObject& other) {
        return std::make_shared<Event::CollisionGameEventArgs>(&sender, 0, &other);
    }

    std::shared_ptr<Event::GameEvent> channel = std::make_shared<Event::GameEvent>("channel");
    std::shared_ptr<Diagnostics::RunCounts> counts = std::make_shared<Diagnostics::RunCounts>();
    engine::SceneObject* host = nullptr;
    Diagnostics::RunSummary* summary = nullptr;
};

TEST_F(RunSummaryTest, TheFirstGameOverTellsTheCause) {
    struct Case {
        bool shipDiedFirst;
        const char* cause;
    };
    // Both cases share one counts record, so it is cleared for each. A new summary is used as
    // well, so that a ship death remembered from the first case cannot turn the second into
    // "ship".
    for (const Case& c : {Case{true, "ship"}, Case{false, "invasion"}}) {
        *counts = {};
        auto& fresh = Create("Summary").AddComponent<Diagnostics::RunSummary>();
        fresh.Counts = counts;
        if (c.shipDiedFirst) {
            fresh.OnShipDied(Record());
        }
        // The first game over fixes the cause: "ship" if a death came before it, otherwise
        // "invasion". The death and the second game over that follow must not change it, so the
        // false case stays "invasion" although the ship has died by then.
        fresh.OnGameOver(Record());
        fresh.OnShipDied(Record());
        fresh.OnGameOver(Record());
        EXPECT_TRUE(counts->gameOver);
        EXPECT_EQ(counts->gameOverCause, c.cause);
    }
}

// As the game's seconds are counted: from the play scene's start, which in a run of several
// games comes later than the program's.
TEST_F(RunSummaryTest, KeepsWhenEachWaveBeganFromTheScenesStart) {
    // Puts two seconds on the clock before the summary exists. Times counted from the program's
    // start would then come out near 2, 33.5 and 72.25 instead of 0, 31.5 and 70.25.
    RunFor(2.0);
    auto& later = Create("Summary").AddComponent<Diagnostics::RunSummary>();
    later.Counts = counts;
    double start = engine::Time::timeAsDouble();
    for (double after : {0.0, 31.5, 70.25}) {
        later.OnSpawnStarted(
            std::make_shared<Event::GameEventArgs>(host, static_cast<float>(start + after)));
    }
    EXPECT_EQ(counts->wavesSpawned, 3);
    ASSERT_EQ(counts->waveStartSeconds.size(), 3u);
    // The times travel as floats; near 72 neighbouring floats lie about 8e-6 apart, well inside
    // the 1e-4 allowed.
    EXPECT_NEAR(counts->waveStartSeconds[0], 0.0, 1e-4);
    EXPECT_NEAR(counts->waveStartSeconds[1], 31.5, 1e-4);
    EXPECT_NEAR(counts->waveStartSeconds[2], 70.25, 1e-4);
}

TEST_F(RunSummaryTest, QuitsAtGameOverOnlyWhenAsked) {
    summary->OnGameOver(Record());
    EXPECT_FALSE(engine.quitRequested());
    summary->QuitOnGameOver = true;
    // A second game over for the same summary: the request to quit follows the flag as it stands
    // at the call, even though the end of the game was recorded already.
    summary->OnGameOver(Record());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(RunSummaryTest, CountsSkillEventsByLabelAndKeepsTheScoreHeld) {
    auto& score = Create("Score").AddComponent<Core::IntValue>();
    summary->ScoreHolder = &score;
    // Adds a new rule to the host at each call, so the two "Hit" events come from different
    // components and are brought together by their label alone.
    auto event = [&](const char* label) {
        auto& rule = host->AddComponent<Skillshot::SkillEvent>();
        rule.Repr = label;
        summary->OnSkillEventDone(std::make_shared<Event::SkillshotEventArgs>(
            host, 1.0f,
            std::static_pointer_cast<const Skillshot::SkillEvent>(rule.shared_from_this()),
            engine::Vec3{}));
    };
    for (const char* label : {"Hit", "Near miss!", "Hit"}) {
        event(label);
    }
    score.SetValue(35);
    // The record does not carry the 35; the score is read from ScoreHolder when the event comes.
    summary->OnScoreChanged(Record());
    EXPECT_EQ(counts->skillEvents, (std::map<std::string, int>{{"Hit", 2}, {"Near miss!", 1}}));
    EXPECT_EQ(counts->score, 35);
}

TEST_F(RunSummaryTest, CountsPowerupsByTheirLabels) {
    engine::SceneObject& life = Powerup<Core::UpgradeHP>();
    engine::SceneObject& rapid = Powerup<Core::UpgradeRapidFire>();
    engine::SceneObject& ship = Create("SpaceShip");
    summary->OnUpgradeCreated(Event::RecordNow(life));
    summary->OnUpgradeCreated(Event::RecordNow(rapid));
    summary->OnUpgradeCreated(Event::RecordNow(rapid));
    summary->OnUpgradeCollected(Hit(rapid, ship));

    EXPECT_EQ(counts->powerupsDropped,
              (std::map<std::string, int>{{"1 Up", 1}, {"Rapid Fire", 2}}));
    EXPECT_EQ(counts->powerupsCollected, (std::map<std::string, int>{{"Rapid Fire", 1}}));
}

TEST_F(RunSummaryTest, AMeteorIsShotDownOnceHoweverManyShotsReachIt) {
    engine::SceneObject& meteor = Create("Meteor");
    engine::SceneObject& other = Create("Meteor");
    engine::SceneObject& ship = Create("SpaceShip");
    engine::SceneObject& shot = Create("Shot");
    auto& projectile = shot.AddComponent<Core::Projectile>();
    projectile.SpawnableCreatedEvent = channel;
    projectile.SpawnableDestroyedEvent = channel;

    summary->OnMeteorCreated(Event::RecordNow(meteor));
    summary->OnMeteorCreated(Event::RecordNow(other));
    // Three hits give a count of one: the second shot strikes a meteor already counted, and the
    // ship, which has no Projectile, does not shoot down the other one.
    summary->OnMeteorHit(Hit(meteor, shot));
    summary->OnMeteorHit(Hit(meteor, shot));
    summary->OnMeteorHit(Hit(other, ship));

    EXPECT_EQ(counts->meteorsFallen, 2);
    EXPECT_EQ(counts->meteorsShotDown, 1);
}

TEST_F(RunSummaryTest, TakesTheShipsReloadWhenTheRunEnds) {
    auto& reload = Create("Weapon").AddComponent<Core::DisableComponent>();
    reload.TimeToDisable = 0.45f;
    summary->ShipReload = &reload;
    // Changed after the summary was given the component, so the expected 0.29 shows that the value
    // is read at shutdown and not when ShipReload was set.
    reload.TimeToDisable = 0.29f;
    engine.Shutdown();
    EXPECT_EQ(counts->shipReloadSeconds, 0.29f);
}

}  // namespace
