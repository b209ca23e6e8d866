#pragma once

#include "content/Tuning.h"
#include "engine/core/Vector.h"

// The tutorial's demonstrations and its page layout. Screen places are in canvas units of the
// 1280 x 720 reference screen, offsets from its centre.
namespace content::tutorial {

// The extra life drops once, 2.2 s into the page, onto the ship waiting at x = -5, which it
// reaches before the ship sets off to the right at 5 s.
inline constexpr float kHealthDropX = -5.0f;
inline constexpr float kHealthDropY = 0.5f;
inline constexpr float kHealthAttemptsPerSecond = 1 / 2.2f;
// Rapid fire drops twice onto the ship waiting at its right limit, both caught before the
// page's cycle puts the ship back at its start.
inline constexpr float kRapidFireDropX = tuning::kShipLimitX;
inline constexpr float kRapidFireDropY = 2.0f;
inline constexpr float kRapidFireAttemptsPerSecond = 0.4f;

// The skill page's wave: three rows of the first pattern of the game, which the ship clears
// in a few sweeps.
inline constexpr const char* kSkillWave = "0,0,1,1,2,2,2,1,1,0,0";
inline constexpr int kSkillWaveRows = 3;

// A lit caption breathes: up to this share of its size and back, once a second. It swells
// rather than shrinks: a caption drawn smaller than its glyphs loses rows of pixels on a small
// screen, one drawn larger stays sharp.
inline constexpr float kShrinkSeconds = 1.0f;
inline constexpr float kShrinkScale = 1.08f;

// The page title under the top edge, the explanations across the middle (the skill page's
// wave stands above them) and the buttons under them, clear of the ship's row along the bottom
// and of the power-ups falling onto it.
inline constexpr float kTitleFontSize = 30;
inline constexpr engine::Vec3 kTitlePosition{0, 325, 0};
inline constexpr engine::Vec2 kTitleSize{900, 44};
inline constexpr float kLeadFontSize = 20;
inline constexpr float kCaptionFontSize = 24;
inline constexpr engine::Vec2 kLineSize{1200, 36};
inline constexpr float kFirstLineY = 120;
inline constexpr float kLineStep = 46;
inline constexpr float kButtonFontSize = 20;
inline constexpr engine::Vec2 kButtonSize{250, 40};
inline constexpr float kButtonY = -150;
inline constexpr float kSideButtonX = 420;

}  // namespace content::tutorial
