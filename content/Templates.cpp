#include "content/Templates.h"

#include "content/AlienTemplates.h"
#include "content/HazardTemplates.h"
#include "content/PowerupTemplates.h"
#include "content/ShotTemplates.h"

namespace content {

const Templates& Templates::Get() {
    static const Templates templates = [] {
        Templates t;
        t.playerProjectile = MakePlayerProjectile();
        t.enemyProjectile = MakeEnemyProjectile();
        t.explosion = MakeExplosion();
        t.aliens = MakeAlienTemplates(t.enemyProjectile, t.explosion);
        t.upgrades = MakeUpgradeTemplates();
        t.bonusAlien = MakeBonusAlien(t.explosion);
        t.meteors = MakeMeteorTemplates(t.explosion);
        return t;
    }();
    return templates;
}

}  // namespace content
