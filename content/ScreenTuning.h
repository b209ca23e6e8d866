#pragma once

#include "engine/core/Vector.h"

// The layout of the screens: the main menu and the in-game screen, in canvas units of the
// 1280 x 720 reference screen. An element's position is its centre's offset from its anchor.
// The top edge's middle stays free for the 320 x 50 banner.
namespace content::screen {

inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};

inline constexpr engine::Color kText{0.8f, 0.95f, 1, 1};
inline constexpr engine::Color kDim{0.5f, 0.6f, 0.72f, 1};
inline constexpr engine::Color kGold{1, 0.82f, 0.3f, 1};
inline constexpr engine::Color kButton{0.12f, 0.3f, 0.62f, 1};
inline constexpr engine::Color kPanel{0.02f, 0.04f, 0.1f, 0.82f};

// The in-game screen. Lives in the top left corner, points in the top right beside the pause
// button, the last skill event under the points.
inline constexpr float kReadoutFontSize = 26;
inline constexpr engine::Vec2 kReadoutBoxSize{300, 40};
inline constexpr engine::Vec3 kLivesPosition{170, -30, 0};
inline constexpr engine::Vec3 kPointsPosition{-310, -30, 0};
inline constexpr float kSkillLineFontSize = 17;
inline constexpr engine::Vec3 kSkillLinePosition{-310, -62, 0};
inline constexpr engine::Vec2 kPauseButtonSize{120, 44};
inline constexpr engine::Vec3 kPauseButtonPosition{-80, -32, 0};
inline constexpr float kPauseButtonFontSize = 20;
// Pause and game over stand large in the middle.
inline constexpr engine::Vec2 kPausePanelSize{560, 200};
inline constexpr float kPausedFontSize = 64;
inline constexpr engine::Vec3 kPausedPosition{0, 30, 0};
inline constexpr float kHintFontSize = 18;
inline constexpr engine::Vec3 kPauseHintPosition{0, -50, 0};
inline constexpr float kGameOverFontSize = 72;
inline constexpr engine::Vec2 kGameOverBoxSize{700, 120};
inline constexpr engine::Vec3 kGameOverPosition{0, 70, 0};
inline constexpr engine::Color kGameOverColor{1, 0.3f, 0.3f, 1};
inline constexpr engine::Vec2 kRestartButtonSize{280, 70};
inline constexpr engine::Vec3 kRestartButtonPosition{0, -60, 0};
inline constexpr float kRestartFontSize = 30;
// A floating label: wide enough for the longest skill event and its points.
inline constexpr engine::Vec2 kLabelSize{420, 40};
inline constexpr float kLabelFontSize = 24;

// The main menu: the title under the banner, two columns of buttons below it, the game's
// controls along the bottom.
inline constexpr float kTitleFontSize = 104;
inline constexpr engine::Vec3 kTitlePosition{0, 195, 0};
inline constexpr float kTaglineFontSize = 22;
inline constexpr engine::Vec3 kTaglinePosition{0, 118, 0};
inline constexpr engine::Vec2 kMenuButtonSize{340, 62};
inline constexpr float kMenuFontSize = 26;
inline constexpr float kLeftColumnX = -220;
inline constexpr float kRightColumnX = 220;
inline constexpr float kFirstRowY = 40;
inline constexpr float kRowStep = 80;
inline constexpr engine::Vec2 kBadgeSize{40, 40};
inline constexpr float kBadgeInset = 28;
inline constexpr float kDisabledFontSize = 14;
inline constexpr float kDisabledTextDrop = 38;
inline constexpr engine::Vec3 kControlsHintPosition{0, 26, 0};
inline constexpr float kControlsHintFontSize = 16;

// The controls page over the menu: a row for each action, its name, its keys and its gamepad
// button, a line for what the page has to say, then reset and back.
inline constexpr engine::Vec2 kControlsPanelSize{1060, 600};
// Opaque and wide enough to cover the title and its aliens, which would cross the rows.
inline constexpr engine::Color kControlsPanel{0.02f, 0.04f, 0.1f, 1};
inline constexpr float kControlsTitleY = 255;
inline constexpr float kControlsHeaderY = 195;
inline constexpr float kControlsFirstRowY = 145;
inline constexpr float kControlsRowStep = 58;
inline constexpr engine::Vec2 kActionCellSize{260, 48};
inline constexpr engine::Vec2 kKeyCellSize{300, 48};
inline constexpr engine::Vec2 kButtonCellSize{240, 48};
inline constexpr float kActionColumnX = -290;
inline constexpr float kKeyColumnX = 20;
inline constexpr float kButtonColumnX = 310;
inline constexpr float kCellFontSize = 22;
inline constexpr float kControlsMessageY = -213;
inline constexpr engine::Vec2 kControlsButtonSize{300, 56};
inline constexpr float kControlsButtonsY = -262;

}  // namespace content::screen
