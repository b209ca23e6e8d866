#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/local/AchievementProgress.h"
#include "engine/platform/local/LeaderboardStanding.h"

namespace engine {

// The words and numbers of the services' views, shared by the views and by their printed form.
namespace listing {

// 12,340
std::string Score(std::int64_t score);
// The leaderboard's name and, when the game has levels of play, the level shown:
// "Defenders of the Line - HARD".
std::string BoardName(const LeaderboardStanding& standing);
// 4:05, or "-" when the game's length was not told.
std::string Length(const std::optional<double>& seconds);
std::string Waves(const std::optional<int>& waves);
std::string Seed(const std::optional<std::uint64_t>& seed);
// "#14 of 52"
std::string Place(const ScoreEntry& entry, int scoreCount);
// "37 / 100", or "" for an achievement that is only unlocked.
std::string Steps(const AchievementProgress& progress);
// "UNLOCKED 2024-05-01", or "LOCKED".
std::string State(const AchievementProgress& progress);
int UnlockedCount(const std::vector<AchievementProgress>& progress);
// Steps done as a fraction of the total; 0 or 1 for an achievement that is only unlocked.
float Fraction(const AchievementProgress& progress);

// The printed views: what `--scores` and `--achievements` write.
std::string Leaderboards(const std::vector<LeaderboardStanding>& standings);
std::string Achievements(const std::vector<AchievementProgress>& progress);

}  // namespace listing

}  // namespace engine
