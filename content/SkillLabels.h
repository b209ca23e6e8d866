#pragma once

// The labels the skill events float, shared by the rules that earn them and the tutorial page
// that names them.
namespace content::labels {

inline constexpr const char* kRevenge = "Payback!";
inline constexpr const char* kBallisticDefense = "Shot down!";
inline constexpr const char* kCloseCall = "Close call!";
inline constexpr const char* kSnipe = "Picked off!";
inline constexpr const char* kRegular = "Hit";
inline constexpr const char* kDance = "Bullet dance!";
inline constexpr const char* kNearMiss = "Near miss!";

}  // namespace content::labels
