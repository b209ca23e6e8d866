/*
 * Turns standings and achievement progress into text. Small formatters each make one piece, with
 * "-" for a fact that was not told, and Leaderboards and Achievements join those pieces into the
 * printed listings. Nothing here keeps state or reads the database: ranks and counts are taken as
 * the given structures hold them.
 */
#include "engine/platform/local/ServiceListing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::listing {

std::string Score(std::int64_t score) {
    auto magnitude = static_cast<std::uint64_t>(score);
    // Negated as unsigned because the lowest 64-bit value has no positive signed counterpart. For
    // -1500 the cast gives 2^64 - 1500, and subtracting that from 0 wraps round to 1500.
    if (score < 0) {
        magnitude = 0 - magnitude;
    }
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: in 12340 that is at i = 2,
        // giving 12,340. The test on `i` keeps 123 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return score < 0 ? "-" + grouped : grouped;
}

std::string BoardName(const LeaderboardStanding& standing) {
    if (standing.difficulty.empty()) {
        return standing.leaderboard.name;
    }
    std::string level = standing.difficulty;
    // Taken as unsigned char because toupper is undefined for negative values, which plain char
    // may hold for bytes beyond ASCII.
    std::transform(level.begin(), level.end(), level.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return standing.leaderboard.name + " - " + level;
}

std::string Length(const std::optional<double>& seconds) {
    if (!seconds) {
        return "-";
    }
    // Part seconds are dropped and negatives become 0, so 245.9 gives 4:05. Minutes do not roll
    // over into hours: 3600 gives 60:00.
    auto whole = static_cast<long long>(std::floor(std::max(0.0, *seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string Waves(const std::optional<int>& waves) {
    return waves ? std::to_string(*waves) : "-";
}

std::string Seed(const std::optional<std::uint64_t>& seed) {
    return seed ? std::to_string(*seed) : "-";
}

std::string Place(const ScoreEntry& entry, int scoreCount) {
    return fmt::format("#{} of {}", entry.rank, scoreCount);
}

// Achievements tests for the empty answer to leave out the separating comma.
std::string Steps(const AchievementProgress& progress) {
    if (!progress.achievement.incremental()) {
        return {};
    }
    return fmt::format("{} / {}", Score(progress.steps), Score(progress.achievement.totalSteps));
}

std::string State(const AchievementProgress& progress) {
    // The day is enough for the player; the listing keeps the whole date.
    return progress.unlocked ? "UNLOCKED " + progress.unlockDate.substr(0, 10) : "LOCKED";
}

int UnlockedCount(const std::vector<AchievementProgress>& progress) {
    return static_cast<int>(std::count_if(progress.begin(), progress.end(),
                                          [](const AchievementProgress& p) { return p.unlocked; }));
}

float Fraction(const AchievementProgress& progress) {
    if (!progress.achievement.incremental()) {
        return progress.unlocked ? 1.0f : 0.0f;
    }
    // Both sides are cast first, since 37 / 100 in integers would be 0 rather than 0.37.
    return static_cast<float>(progress.steps) / static_cast<float>(progress.achievement.totalSteps);
}

namespace {

std::string ScoreRow(const std::string& mark, const ScoreEntry& e) {
    // The widths must match the heading row in Leaderboards. The seed's 20 places fit the longest
    // unsigned 64-bit number.
    return fmt::format("{:<2}{:>4}  {:>14}  {:>5}  {:>7}  {:>20}  {}\n", mark, e.rank,
                       Score(e.score), Waves(e.details.wavesReached), Length(e.details.gameSeconds),
                       Seed(e.details.seed), e.date);
}

}  // namespace

std::string Leaderboards(const std::vector<LeaderboardStanding>& standings) {
    std::string out;
    for (const LeaderboardStanding& s : standings) {
        out += fmt::format("Leaderboard \"{}\" ({}): {} scores{}\n", s.leaderboard.name,
                           s.leaderboard.id, s.scoreCount,
                           s.difficulty.empty() ? "" : " at the " + s.difficulty + " level");
        if (s.top.empty()) {
            out += "No scores yet.\n";
            // Skips the heading row and the best and latest lines too.
            continue;
        }
        out += fmt::format("{:<2}{:>4}  {:>14}  {:>5}  {:>7}  {:>20}  {}\n", "", "#", "SCORE",
                           "WAVES", "LENGTH", "SEED", "DATE (UTC)");
        for (const ScoreEntry& e : s.top) {
            // Ranks are unique within a standing, so an equal rank means the same entry. A latest
            // game outside the top marks no row but still gets its own line below.
            bool latest = s.latest && s.latest->rank == e.rank;
            out += ScoreRow(latest ? ">" : "", e);
        }
        if (const ScoreEntry* best = s.best()) {
            out +=
                fmt::format("Your best: {} {}\n", Score(best->score), Place(*best, s.scoreCount));
        }
        if (s.latest) {
            out += fmt::format("Latest game: {} {}\n", Score(s.latest->score),
                               Place(*s.latest, s.scoreCount));
        }
    }
    return out;
}

std::string Achievements(const std::vector<AchievementProgress>& progress) {
    std::string out =
        fmt::format("Achievements: {} of {} unlocked\n", UnlockedCount(progress), progress.size());
    for (const AchievementProgress& p : progress) {
        // An incremental one reads "37 / 100, locked", any other just "locked".
        out += fmt::format(
            "[{}] \"{}\" ({}): {}{}{}\n    {}\n", p.unlocked ? "x" : " ", p.achievement.name,
            p.achievement.id, Steps(p), Steps(p).empty() ? "" : ", ",
            p.unlocked ? "unlocked " + p.unlockDate : "locked", p.achievement.description);
    }
    return out;
}

}  // namespace engine::listing
