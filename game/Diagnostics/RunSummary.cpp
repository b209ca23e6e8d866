#include "game/Diagnostics/RunSummary.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/Projectile.h"
#include "game/Skillshot/SkillEvent.h"

namespace Diagnostics {

void RunSummary::OnCreate() {
    startedAt = engine::Time::timeAsDouble();
}

void RunSummary::OnSpawnStarted(const Event::GameEventArgsPtr&) {
    ++Counts->wavesSpawned;
}

void RunSummary::OnAlienDied(const Event::GameEventArgsPtr&) {
    ++Counts->aliensKilled;
}

void RunSummary::OnShipWeaponFired(const Event::GameEventArgsPtr&) {
    ++Counts->shotsFired;
}

void RunSummary::OnProjectileCreated(const Event::GameEventArgsPtr& args) {
    engine::SceneObject* shot = args->sender.tryGet();
    auto* projectile = shot != nullptr ? shot->GetComponent<Core::Projectile>() : nullptr;
    engine::SceneObject* owner = projectile != nullptr ? projectile->Owner.tryGet() : nullptr;
    if (owner != nullptr && owner->GetComponent<Core::AlienShootingController>() != nullptr) {
        ++Counts->enemyShotsFired;
    }
}

void RunSummary::OnShipHit(const Event::GameEventArgsPtr&) {
    ++Counts->shipHits;
}

void RunSummary::OnShipHealthChanged(const Event::GameEventArgsPtr& args) {
    if (auto* ship = args->sender.tryGet()) {
        if (auto* health = ship->GetComponent<Core::HealthComponent>()) {
            Counts->shipHealth = health->CurrentHealth();
        }
    }
}

void RunSummary::OnShipDied(const Event::GameEventArgsPtr&) {
    shipDied = true;
}

void RunSummary::OnGameOver(const Event::GameEventArgsPtr&) {
    // The game-over channel is raised again and again; the first raise tells the cause.
    if (!Counts->gameOver) {
        Counts->gameOver = true;
        Counts->gameOverCause = shipDied ? "ship" : "invasion";
        Counts->gameSeconds = engine::Time::timeAsDouble() - startedAt;
    }
    if (QuitOnGameOver) {
        engine::Engine::Get().Quit();
    }
}

void RunSummary::OnSkillEventDone(const Event::SkillshotEventArgsPtr& args) {
    ++Counts->skillEvents[args->SkillEvent()->GetRepr()];
}

void RunSummary::OnScoreChanged(const Event::GameEventArgsPtr&) {
    Counts->score = engine::Required(ScoreHolder, "ScoreHolder").Value();
}

}  // namespace Diagnostics
