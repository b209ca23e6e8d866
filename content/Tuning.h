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

}  // namespace content::tuning

// Skill events: the points of each rule (the bonus alien's are fixed at 200, a multikill is
// worth its step times its place in the chain, up to five), and the close-call line, three
// units above the invasion line.
namespace content::tuning {

inline constexpr int kRegularPoints = 10;
inline constexpr int kSnipePoints = 25;
inline constexpr int kCloseCallPoints = 30;
inline constexpr int kBallisticDefensePoints = 20;
inline constexpr int kMultikillStepPoints = 10;
inline constexpr int kRevengePoints = 50;
inline constexpr int kDancePoints = 40;
inline constexpr int kNearMissPoints = 15;
inline constexpr float kCloseCallY = kInvasionLineY + 3;

}  // namespace content::tuning
