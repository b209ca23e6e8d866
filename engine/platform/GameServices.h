#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

// Facts about the game a score came from, kept beside it when the game has set them.
struct ScoreDetails {
    std::optional<std::uint64_t> seed;
    std::optional<int> wavesReached;
    std::optional<double> gameSeconds;
    // Which game the score belongs to. A game may report several times (its game over can be
    // announced again and again); the local leaderboard keeps one entry per game, with its
    // best score. Reports without one are each an entry of their own.
    std::optional<std::string> gameId;
    // The level of play the game was played at, by the game's name for it. A leaderboard ranks
    // each level apart; a report without one counts at the catalog's default level.
    std::optional<std::string> difficulty;
};

// The platform's game services: the player's sign-in, achievements and leaderboards, and the
// service's own views of them. Every callback arrives later, on the main thread, at the start
// of a frame after the one that asked: never inside the call. The app adds one to the engine
// as a system; components reach it through Current().
class GameServices : public EngineSystem {
public:
    using ResultCallback = std::function<void(bool success)>;

    virtual bool IsSignedIn() const = 0;
    // Interactive: the service may show its own sign-in screen. Calls back exactly once.
    virtual void SignIn(ResultCallback onResult) = 0;
    virtual void SignOut() = 0;

    // Requests the service cannot serve (no player signed in, an unknown id) call back false.
    virtual void IncrementAchievement(const std::string& achievementId, int steps,
                                      ResultCallback onResult = {}) = 0;
    virtual void UnlockAchievement(const std::string& achievementId,
                                   ResultCallback onResult = {}) = 0;
    // Kept with the details last set.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             ResultCallback onResult = {}) = 0;
    // Details for the scores reported from now on; a new game sets its own.
    virtual void SetScoreDetails(const ScoreDetails& details) = 0;

    // The view of every leaderboard, and of the achievements. `onClosed` hears whether the view
    // was shown, once it has been closed.
    virtual void ShowLeaderboardsView(ResultCallback onClosed = {}) = 0;
    virtual void ShowAchievementsView(ResultCallback onClosed = {}) = 0;
    virtual bool IsViewOpen() const = 0;

    // The current engine's client; an in-memory local one, lost at exit, when there is no
    // engine or it has none.
    static GameServices& Current();
};

}  // namespace engine
