/*
 * Makes the run's templates on the first call of Get and hands out the same constant set from then
 * on. Later templates are built from earlier ones, so the order of the steps counts; AliensFor
 * then picks the alien list for a difficulty.
 */
#include "content/Templates.h"

#include "content/AlienTemplates.h"
#include "content/EffectTemplates.h"
#include "content/HazardTemplates.h"
#include "content/LevelTuning.h"
#include "content/PowerupTemplates.h"
#include "content/ShotTemplates.h"
#include "content/Sounds.h"

namespace content {

const Templates& Templates::Get() {
    // Nothing called in this lambda may call Templates::Get, since re-entering a static's
    // initialisation is undefined.
    static const Templates templates = [] {
        Templates t;
        t.playerProjectile = MakePlayerProjectile();
        // The enemy shot and the explosion come before the aliens, which would otherwise be handed
        // null pointers.
        t.enemyProjectile = MakeEnemyProjectile();
        t.explosion = MakeExplosion();
        t.shipHitSparks = MakeShipHitSparks();
        t.skillEventCue = MakeCue("SkillEventCue", Sounds::Get().skillEvent);
        t.gameOverCue = MakeCue("GameOverCue", Sounds::Get().gameOver);
        t.powerupCaughtCue = MakeCue("PowerupCaughtCue", Sounds::Get().powerUpCaught);
        t.aliens = MakeAlienTemplates(t.enemyProjectile, t.explosion, tuning::kNormal);
        t.easyAliens = MakeAlienTemplates(t.enemyProjectile, t.explosion, tuning::kEasy);
        t.hardAliens = MakeAlienTemplates(t.enemyProjectile, t.explosion, tuning::kHard);
        t.upgrades = MakeUpgradeTemplates();
        t.bonusAlien = MakeBonusAlien(t.explosion);
        t.meteors = MakeMeteorTemplates(t.explosion);
        return t;
    }();
    return templates;
}

const std::vector<std::shared_ptr<engine::Template>>& Templates::AliensFor(
    Core::Difficulty level) const {
    switch (level) {
        case Core::Difficulty::Easy:
            return easyAliens;
        case Core::Difficulty::Hard:
            return hardAliens;
        case Core::Difficulty::Normal:
            break;
    }
    return aliens;
}

}  // namespace content
