#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/GameServices.h"
#include "engine/platform/ServiceCatalog.h"
#include "engine/platform/local/AchievementTable.h"
#include "engine/platform/local/PlayerTable.h"
#include "engine/platform/local/ReplayTable.h"
#include "engine/platform/local/SavedData.h"
#include "engine/platform/local/ScoreTable.h"
#include "engine/platform/local/ServiceOverlay.h"

namespace engine {

// Game services of our own for a machine with no platform: one local player, signed in unless
// they signed out, whose scores and achievements are kept in the saved data and shown in views
// drawn over the game. Sign-in succeeds at once; as with a platform, every answer comes at
// the start of a later frame. Add it to the engine after the window, so that its views see the
// frame's input before the game does.
class LocalGameServices : public GameServices {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr int kTopScores = 10;

    LocalGameServices(std::shared_ptr<SavedData> data, ServiceCatalog catalog,
                      Clock clock = std::chrono::system_clock::now);

    bool IsSignedIn() const override { return player_.signedIn(); }
    void SignIn(ResultCallback onResult) override;
    void SignOut() override;
    void IncrementAchievement(const std::string& achievementId, int steps,
                              ResultCallback onResult = {}) override;
    void UnlockAchievement(const std::string& achievementId, ResultCallback onResult = {}) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     ResultCallback onResult = {}) override;
    void SetScoreDetails(const ScoreDetails& details) override { details_ = details; }
    void ShowLeaderboardsView(ResultCallback onClosed = {}) override;
    void ShowAchievementsView(ResultCallback onClosed = {}) override;
    bool IsViewOpen() const override { return overlay_.open(); }

    // What the views show: each leaderboard at the level of play shown.
    std::vector<LeaderboardStanding> Leaderboards() const;
    // Each leaderboard at each level of the catalog, level by level.
    std::vector<LeaderboardStanding> AllLeaderboards() const;
    // The level whose scores the leaderboard view shows, and whose kept replays are watched:
    // the catalog's default level unless the game names one (the player's current choice).
    void ShowDifficultyFrom(std::function<std::string()> difficulty) {
        shownDifficulty_ = std::move(difficulty);
    }
    std::vector<AchievementProgress> Achievements() const;

    // Where the replay of the game being played comes from: each reported score that makes the
    // top of its leaderboard keeps it.
    void KeepReplaysFrom(std::function<std::string()> replay) { replay_ = std::move(replay); }
    // Hears the rank of a game the player picked to watch in the leaderboard view.
    void OnWatchAsked(std::function<void(int rank)> watch) { watch_ = std::move(watch); }
    // The replay kept with the score at `rank` of the first leaderboard at the level shown (1 is
    // the best).
    std::optional<std::string> ReplayAt(int rank) const;

    // Answers not yet heard.
    bool answersPending() const { return !answers_.empty(); }

    // Answers, then the views.
    void BeginFrame() override;

private:
    // What a game's leaderboard entry holds, as last written.
    struct StoredScore {
        std::string leaderboardId;
        std::string gameId;
        std::int64_t score = 0;
        std::optional<int> wavesReached;
        bool operator==(const StoredScore&) const = default;
    };

    bool AlreadyStored(const StoredScore& report) const;
    void Answer(ResultCallback callback, bool result);
    std::string Now() const;
    std::string ShownDifficulty() const;
    LeaderboardStanding StandingAt(const LeaderboardDefinition& leaderboard,
                                   const std::string& difficulty) const;

    std::shared_ptr<SavedData> data_;
    ServiceCatalog catalog_;
    Clock clock_;
    PlayerTable player_;
    ScoreTable scores_;
    AchievementTable achievements_;
    ReplayTable replays_;
    std::function<std::string()> replay_;
    std::function<void(int)> watch_;
    std::function<std::string()> shownDifficulty_;
    ScoreDetails details_;
    std::optional<StoredScore> lastStored_;
    std::vector<std::pair<ResultCallback, bool>> answers_;
    ServiceOverlay overlay_;
};

}  // namespace engine
