#pragma once

// The keys of the player's choices in the preferences store. 1 means: music off, sound effects
// off, do not sign in to the game services on one's own. Any other value, and a key never
// written (read as 0), means the opposite.
namespace Core::PreferenceKeys {

inline constexpr char Music[] = "Music";
inline constexpr char Sound[] = "Sound";
inline constexpr char GooglePlay[] = "GooglePlay";

// Keys of our own, beside those three: the level of play (see Difficulty.h), and each action's
// key and gamepad button (see ControlBindings.cpp).
inline constexpr char Difficulty[] = "LastLine.Difficulty";

}  // namespace Core::PreferenceKeys
