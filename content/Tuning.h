#pragma once

#include "engine/core/Vector.h"

// The authored values of the play scene. The camera shows 16 units of height and 28.4 of
// width, centred on the origin.
namespace content::tuning {

// The formation: 11 columns 1.2 apart (12 units wide) stepping between limits 26 units apart,
// so it crosses the field in about 18 steps and reaches the invasion line in a few minutes.
inline constexpr engine::Vec3 kSpawnPoint{-6.0f, 6.4f, 0};
inline constexpr float kAlienLimitX = 13.0f;
inline constexpr float kStepSize = 0.8f;
inline constexpr float kStepDelay = 1.6f;
inline constexpr float kMinStepDelay = 0.6f;
inline constexpr float kAppearDelay = 0.05f;
inline constexpr int kColumns = 11;
inline constexpr int kRows = 5;
inline constexpr float kInvasionLineY = -5.0f;

// The aliens' fire.
inline constexpr float kAlienAttemptsPerSecond = 4.0f;
inline constexpr float kAlienShotDelay = 0.6f;
inline constexpr float kAlienMaxProbability = 0.06f;
inline constexpr float kEnemyProjectileSpeed = 6.0f;

// The ship.
inline constexpr float kShipY = -6.8f;
inline constexpr float kShipLimitX = 12.8f;
inline constexpr float kShipSpeed = 9.0f;
inline constexpr float kShipLives = 3;
inline constexpr float kReloadSeconds = 0.45f;
inline constexpr float kProjectileSpeed = 16.0f;

// The play area: shots that leave it are removed.
inline constexpr engine::Vec2 kPlayAreaSize{32.0f, 19.0f};
inline constexpr float kExplosionSeconds = 0.35f;

// Power-ups: an attempt every 20 s that drops one three times in four, so one comes about every
// 20 to 40 s; rapid fire is drawn twice as often as an extra life. From the ship's reload of
// 0.45 s, four rapid-fire catches take it to 0.13 s; later ones do nothing.
inline constexpr float kUpgradeAttemptsPerSecond = 0.05f;
inline constexpr float kUpgradeSpawnProb = 0.75f;
inline constexpr float kExtraLifeWeight = 1.0f;
inline constexpr float kRapidFireWeight = 2.0f;
inline constexpr float kRapidFireStep = 0.08f;
inline constexpr float kMinReloadSeconds = 0.15f;
inline constexpr float kUpgradeDropY = 8.6f;
inline constexpr float kUpgradeDropHalfWidth = 11.0f;
inline constexpr float kUpgradeFallSpeed = 2.5f;

// The bonus alien crosses above the formation's top row in 10 s; an attempt every 4 s sends one
// in about 7 attempts, so one comes about every half minute.
inline constexpr float kBonusAlienY = 7.4f;
inline constexpr float kBonusAlienEntryX = 15.0f;
inline constexpr float kBonusAlienSpeed = 3.0f;
inline constexpr float kBonusAttemptsPerSecond = 0.25f;
inline constexpr float kBonusSpawnProb = 0.15f;

// Meteors fall on a ship that stands still for more than 3 s and reach it in about 3 s.
inline constexpr float kMaxStationarySeconds = 3.0f;
inline constexpr float kMeteorSpeed = 5.5f;

// The star field behind the play: stars drift down from just above the view and go back to
// their spawner's pool when they leave the play area.
inline constexpr float kStarSpawnY = 9.0f;
inline constexpr float kFarStarSpeed = 0.7f;
inline constexpr float kFarStarCooldown = 2.2f;
inline constexpr float kFarStarProbability = 0.45f;
inline constexpr float kNearStarSpeed = 1.6f;
inline constexpr float kNearStarCooldown = 2.5f;
inline constexpr float kNearStarProbability = 0.4f;
// Each column of a layer drifts up to this fraction faster or slower than the layer, and
// releases as much more or less often, so that the stars never line up in rows.
inline constexpr float kStarSpread = 0.3f;

}  // namespace content::tuning
