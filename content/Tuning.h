#pragma once

#include "engine/core/Vector.h"

// The authored values of the play scene. The camera shows 16 units of height and 28.4 of
// width, centred on the origin.
namespace content::tuning {

// The formation: 11 columns 1.2 apart (12 units wide) stepping between limits 26 units apart,
// so it crosses the field in 14 steps and needs 8 steps down to reach the invasion line. The first
// wave steps every 0.8 s; each later one 0.1 s sooner, down to 0.2 s from the seventh wave on.
// Around the sixth wave the formation reaches the line before even a ship that dodges every
// shot clears it (scripts/balance measures this).
inline constexpr engine::Vec3 kSpawnPoint{-6.0f, 6.4f, 0};
inline constexpr float kAlienLimitX = 13.0f;
inline constexpr float kStepSize = 1.0f;
inline constexpr float kStepDelay = 0.8f;
inline constexpr float kMinStepDelay = 0.2f;
inline constexpr float kAppearDelay = 0.05f;
inline constexpr int kColumns = 11;
inline constexpr int kRows = 5;
inline constexpr float kInvasionLineY = -5.0f;

// An alien: a little narrower than the 1.2 between columns, so neighbours never touch; its
// outline sits inside the picture, so a shot must reach the body, not the transparent corners.
inline constexpr engine::Vec2 kAlienSize{1.0f, 0.75f};
inline constexpr engine::Vec2 kAlienOutline{0.9f, 0.65f};
inline constexpr float kAlienHealth = 1;
// Every alien beats its wings, turns or glances in step with the others, about twice a
// second: lively even while the formation waits to march, yet slow enough to read.
inline constexpr int kAlienFrames = 2;
inline constexpr float kAlienSecondsPerFrame = 0.5f;
// The gun hangs below the alien's outline, so its line-of-fire rays never start inside it.
inline constexpr float kAlienGunY = -0.55f;

// The aliens' fire. A wave's fire chance rises from 0.022 in the first wave to 0.03 from the
// fifth on; the ceiling keeps an alien that outlives its wave from rising further. Shots fall
// fast enough to cross the field in under 2 s, yet leave a watchful player time to step aside.
inline constexpr float kAlienAttemptsPerSecond = 3.5f;
inline constexpr float kAlienShotDelay = 0.6f;
inline constexpr float kAlienMaxProbability = 0.03f;
inline constexpr float kEnemyProjectileSpeed = 9.0f;

// The ship.
inline constexpr float kShipY = -6.8f;
inline constexpr float kShipLimitX = 12.8f;
inline constexpr float kShipSpeed = 9.0f;
inline constexpr float kShipLives = 3;
// A shot crosses the field in half a second: slower ones miss the marching formation too often
// for a wave to be cleared in well under a minute.
inline constexpr float kReloadSeconds = 0.3f;
inline constexpr float kProjectileSpeed = 30.0f;
// The outline is smaller than the picture: a shot grazing a wing tip is a near miss.
inline constexpr engine::Vec2 kShipSize{1.3f, 0.8f};
inline constexpr engine::Vec2 kShipOutline{1.1f, 0.6f};
// The muzzle stands at the nose, above the ship's outline, so its own shots start clear of it.
inline constexpr float kMuzzleY = 0.6f;
// The posts at the ship's side limits, as tall as the ship with room to spare.
inline constexpr engine::Vec2 kLimitMarkerSize{0.5f, 0.9f};

// Shots: tall and thin, so that they read as moving fast. Their outline is a part of the
// picture's width and height, leaving the soft glow out.
inline constexpr engine::Vec2 kPlayerProjectileSize{0.25f, 0.6f};
inline constexpr engine::Vec2 kEnemyProjectileSize{0.3f, 0.6f};
inline constexpr engine::Vec2 kShotOutlineShare{0.6f, 0.9f};
// Long enough for the slowest shot to cross the field; shots fired from outside the play area
// (by a formation marching on below it after the game is over) never leave it, and go then.
inline constexpr float kShotLifetimeSeconds = 8.0f;

// The play area: shots that leave it are removed.
inline constexpr engine::Vec2 kPlayAreaSize{32.0f, 19.0f};
inline constexpr float kExplosionSeconds = 0.35f;
// A burst a little larger than the alien it replaces.
inline constexpr engine::Vec2 kExplosionSize{1.1f, 1.1f};
// The invasion line is a hairline across the field between the aliens' side limits.
inline constexpr float kInvasionLineThickness = 0.05f;

// Draw orders, back to front: the field's marks under everything that moves, the ship over
// the aliens that reach it, the shots over both, and a burst over the shot that caused it.
inline constexpr int kInvasionLineOrder = 1;
inline constexpr int kLimitMarkerOrder = 2;
inline constexpr int kAlienOrder = 10;
inline constexpr int kShipOrder = 15;
inline constexpr int kShotOrder = 20;
inline constexpr int kExplosionOrder = 30;

// Colours. The pictures are drawn in white and grey, so each kind of thing takes its colour
// here; the field's marks are faint, so they never pass for something to shoot at.
inline constexpr engine::Color kGliderColor{1.0f, 0.45f, 0.9f, 1};
inline constexpr engine::Color kShardColor{0.3f, 1.0f, 1.0f, 1};
inline constexpr engine::Color kWatcherColor{0.55f, 1.0f, 0.35f, 1};
inline constexpr engine::Color kShipColor{0.5f, 0.9f, 1, 1};
inline constexpr engine::Color kPlayerProjectileColor{0.6f, 1, 0.6f, 1};
inline constexpr engine::Color kEnemyProjectileColor{1, 0.55f, 0.3f, 1};
inline constexpr engine::Color kExplosionColor{1, 0.85f, 0.4f, 1};
inline constexpr engine::Color kInvasionLineColor{1, 0.2f, 0.2f, 0.35f};
inline constexpr engine::Color kLimitMarkerColor{1, 0.3f, 0.3f, 0.6f};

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

// Power-ups: an attempt every 20 s that drops one three times in four, so one comes about every
// 20 to 40 s; rapid fire is drawn twice as often as an extra life. From the ship's reload of
// 0.3 s, three rapid-fire catches take it to 0.225 s; later ones do nothing, so a long game does
// not outgun the faster march of its later waves.
inline constexpr float kUpgradeAttemptsPerSecond = 0.05f;
inline constexpr float kUpgradeSpawnProb = 0.75f;
inline constexpr float kExtraLifeWeight = 1.0f;
inline constexpr float kRapidFireWeight = 2.0f;
inline constexpr float kRapidFireStep = 0.025f;
inline constexpr float kMinReloadSeconds = 0.225f;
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

// Sound, music and the effects around the action.
namespace content::tuning {

// The music plays well under the cues: its peaks and the cues' of a busy moment together stay
// below full scale.
inline constexpr float kMusicVolume = 0.25f;

// A burst shrinks to a fifth while it shivers; the ship's sparks are smaller, redder and last a
// little longer, and the pad rumbles with them.
inline constexpr float kBurstEndScale = 0.2f;
inline constexpr float kExplosionShiver = 1.2f;
inline constexpr engine::Vec2 kShipHitSparksSize{1.6f, 1.6f};
inline constexpr engine::Color kShipHitSparksColor{1, 0.35f, 0.25f, 1};
inline constexpr float kShipHitSparksSeconds = 0.5f;
inline constexpr float kShipHitShiver = 2.0f;
inline constexpr long kShipHitVibrationMs = 180;
// The ship flashes red and cools back to its colour over 0.6 s.
inline constexpr engine::Color kShipHitFlash{1, 0.2f, 0.2f, 1};
inline constexpr float kShipHitFlashSeconds = 0.6f;

// The gas cloud behind the formation: wider than the field, drawn under everything, rippling
// gently (each pixel a row sways across draws that row again), drifting a little each way over
// twelve seconds, from deep blue through violet to teal and back in about 38 s.
inline constexpr engine::Vec3 kNebulaPosition{0, 1.5f, 0};
inline constexpr engine::Vec2 kNebulaSize{30.0f, 13.0f};
inline constexpr int kNebulaOrder = -10;
inline constexpr float kNebulaRippleSpeed = 1.1f;
inline constexpr float kNebulaRippleAmplitude = 0.08f;
inline constexpr engine::Color kNebulaColors[] = {
    {0.3f, 0.4f, 1.0f, 1}, {0.75f, 0.35f, 1.0f, 1}, {0.25f, 0.9f, 0.85f, 1}};
inline constexpr float kNebulaColorSeconds = 6.0f;
inline constexpr engine::Vec3 kNebulaDrift{0.8f, 0.3f, 0};
// Slow: each pixel the cloud drifts moves the edges of its picture's rows one by one, and the
// software renderer draws each such band across the view again.
inline constexpr float kNebulaDriftSeconds = 24.0f;

// The danger zone: the three units above the invasion line, out of sight until an alien stands
// in it, then pulsing red. (A faint tint while calm would cost the software renderer a blended
// band across the field every frame, for a colour nobody sees.)
inline constexpr float kDangerZoneHeight = 3.0f;
inline constexpr int kDangerZoneOrder = 0;
inline constexpr engine::Color kDangerZoneCalm{1, 0.2f, 0.2f, 0};
inline constexpr engine::Color kDangerZoneAlarm{1, 0.15f, 0.15f, 0.35f};
// The limit markers start to show 11 units away and are fully lit from 9 units in.
inline constexpr float kLimitThreshold = 11.0f;

// The developer's overlay, over everything: the frame rate under the lives, the log at the
// bottom.
inline constexpr int kDiagnosticsOrder = 100;
inline constexpr engine::Color kDiagnosticsColor{1, 1, 0.4f, 1};
inline constexpr float kFpsFontSize = 20.0f;
inline constexpr engine::Vec2 kFpsAnchor{0, 1};
inline constexpr engine::Vec2 kFpsBoxSize{300, 30};
inline constexpr engine::Vec3 kFpsPosition{170, -66, 0};
inline constexpr float kLogFontSize = 11.0f;
inline constexpr engine::Vec2 kLogAnchor{0, 0};
inline constexpr engine::Vec2 kLogBoxSize{1240, 360};
inline constexpr engine::Vec3 kLogPosition{640, 200, 0};

}  // namespace content::tuning

// Power-ups float and glow, the bonus alien blinks as it comes in.
namespace content::tuning {

// A power-up rests a little dim and flashes to its full colours every 1.2 s, bobbing a fifth of
// a unit over 0.6 s each way while a halo swells to 70% beyond it about once a second.
inline constexpr engine::Color kPowerupRestColor{0.7f, 0.7f, 0.75f, 1};
inline constexpr engine::Color kPowerupFlashColor{1, 1, 1, 1};
inline constexpr float kPowerupFlashSeconds = 1.2f;
inline constexpr engine::Vec3 kPowerupBob{0, 0.2f, 0};
inline constexpr float kPowerupBobSeconds = 0.6f;
inline constexpr float kPowerupGlowSize = 0.7f;
inline constexpr float kPowerupGlowSpeed = 6.0f;
inline constexpr float kBonusAlienBlinkSeconds = 1.2f;
inline constexpr float kBonusAlienBlinkInterval = 0.12f;

}  // namespace content::tuning
