#pragma once

// The identifiers the game-services platform issued for this game: the settings the score
// keeper and the achievements send with their requests.
namespace GPGSIds {

inline constexpr char leaderboard_leaderboard[] = "LastLineLbd0000001";
inline constexpr char achievement_alien_destroyer[] = "LastLineAch0000001";
inline constexpr char achievement_alien_exterminator[] = "LastLineAch0000002";
inline constexpr char achievement_alien_slayer[] = "LastLineAch0000003";
inline constexpr char achievement_collector[] = "LastLineAch0000004";
inline constexpr char achievement_unyielding[] = "LastLineAch0000005";
inline constexpr char achievement_completionist[] = "LastLineAch0000006";

}  // namespace GPGSIds

// The folder's name reaches them too.
namespace Services {
namespace GPGSIds = ::GPGSIds;
}  // namespace Services
