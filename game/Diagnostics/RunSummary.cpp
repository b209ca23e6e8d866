/*
 * Turns channel callbacks into the fields of the shared RunCounts. Some handlers just bump a
 * counter; others look up a component on the sender through Sent and skip the record when it is
 * gone. OnCreate fixes the start time from which wave starts and game length are measured.
 * OnShipDied sets the flag from which OnGameOver names the cause, so the death has to be announced
 * before the game over.
 */
#include "game/Diagnostics/RunSummary.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/Projectile.h"
#include "game/Core/Upgrade.h"
#include "game/Skillshot/SkillEvent.h"

namespace Diagnostics {

namespace {

// The component of type T on a record's sender, if both are still there.
template <class T>
T* Sent(const Event::GameEventArgsPtr& args) {
    engine::SceneObject* sender = args->sender.tryGet();
    return sender != nullptr ? sender->GetComponent<T>() : nullptr;
}

}  // namespace

void RunSummary::OnCreate() {
    startedAt = engine::Time::timeAsDouble();
}

void RunSummary::OnSpawnStarted(const Event::GameEventArgsPtr& args) {
    // A game created at 12.0 s whose wave record is stamped 15.5 s stores 3.5.
    ++Counts->wavesSpawned;
    // From this game's start, as its length is.
    Counts->waveStartSeconds.push_back(static_cast<double>(args->time) - startedAt);
}

void RunSummary::OnAlienDied(const Event::GameEventArgsPtr&) {
    ++Counts->aliensKilled;
}

void RunSummary::OnShipWeaponFired(const Event::GameEventArgsPtr&) {
    ++Counts->shotsFired;
}

void RunSummary::OnProjectileCreated(const Event::GameEventArgsPtr& args) {
    auto* projectile = Sent<Core::Projectile>(args);
    engine::SceneObject* owner = projectile != nullptr ? projectile->Owner.tryGet() : nullptr;
    // A shot counts only if its Owner is already set and still there when the record arrives.
    if (owner != nullptr && owner->GetComponent<Core::AlienShootingController>() != nullptr) {
        ++Counts->enemyShotsFired;
    }
}

void RunSummary::OnShipHit(const Event::GameEventArgsPtr&) {
    ++Counts->shipHits;
}

void RunSummary::OnShipHealthChanged(const Event::GameEventArgsPtr& args) {
    if (auto* health = Sent<Core::HealthComponent>(args)) {
        // Lives left: a hit in the frame of the death goes below zero, but no life is left.
        Counts->shipHealth = std::max(health->CurrentHealth(), 0.0f);
    }
}

void RunSummary::OnShipDied(const Event::GameEventArgsPtr&) {
    shipDied = true;
    ReadShipReload();
}

void RunSummary::OnUpgradeCreated(const Event::GameEventArgsPtr& args) {
    if (auto* upgrade = Sent<Core::Upgrade>(args)) {
        ++Counts->powerupsDropped[upgrade->GetRepr()];
    }
}

void RunSummary::OnUpgradeCollected(const Event::GameEventArgsPtr& args) {
    if (auto* upgrade = Sent<Core::Upgrade>(args)) {
        ++Counts->powerupsCollected[upgrade->GetRepr()];
    }
}

void RunSummary::OnBonusAlienCreated(const Event::GameEventArgsPtr&) {
    ++Counts->bonusAliensSpawned;
}

void RunSummary::OnBonusAlienDied(const Event::GameEventArgsPtr&) {
    ++Counts->bonusAliensKilled;
}

void RunSummary::OnMeteorCreated(const Event::GameEventArgsPtr&) {
    ++Counts->meteorsFallen;
}

void RunSummary::OnMeteorHit(const Event::CollisionGameEventArgsPtr& args) {
    engine::SceneObject* other = args->OtherCollider.tryGet();
    // The projectile test comes before the insert, so a hit by anything else does not use up the
    // meteor's id; insert reports true only for an id not yet in the set, which keeps a second
    // shot from counting.
    if (other != nullptr && other->GetComponent<Core::Projectile>() != nullptr &&
        meteorsShotDown.insert(args->senderId).second) {
        ++Counts->meteorsShotDown;
    }
}

void RunSummary::OnQuit() {
    ReadShipReload();
}

void RunSummary::ReadShipReload() {
    // A reference that is gone leaves the last reading in place, so OnQuit does not wipe the value
    // taken at the ship's death.
    if (auto* reload = ShipReload.tryGet()) {
        Counts->shipReloadSeconds = reload->TimeToDisable;
    }
}

void RunSummary::OnGameOver(const Event::GameEventArgsPtr&) {
    // The game-over channel is raised again and again; the first raise tells the cause.
    if (!Counts->gameOver) {
        Counts->gameOver = true;
        // Decided once: a ship death announced after the first raise no longer changes the cause.
        Counts->gameOverCause = shipDied ? "ship" : "invasion";
        Counts->gameSeconds = engine::Time::timeAsDouble() - startedAt;
    }
    // Comes after the fields above are filled, so the quit finds the result already recorded.
    if (QuitOnGameOver) {
        engine::Engine::Get().Quit();
    }
}

void RunSummary::OnSkillEventDone(const Event::SkillshotEventArgsPtr& args) {
    ++Counts->skillEvents[args->SkillEvent()->GetRepr()];
}

void RunSummary::OnScoreChanged(const Event::GameEventArgsPtr&) {
    // Copies the holder's total instead of adding up changes, so a repeated raise does no harm;
    // the holder must be updated before the channel is raised.
    Counts->score = engine::Required(ScoreHolder, "ScoreHolder").Value();
}

}  // namespace Diagnostics
