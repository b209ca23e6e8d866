/*
 * Serves sign-in, scores, achievements and replays from tables in the saved data, and shows them
 * through an overlay. Requests do their work at once but put the result in a queue, which
 * BeginFrame empties before it updates the overlay. Writes and views need a signed-in player. The
 * score details set beforehand decide which game and level a reported score belongs to, and the
 * level shown decides both what the leaderboard view lists and which replays can be watched.
 */
#include "engine/platform/local/LocalGameServices.h"

#include "engine/core/Guard.h"
#include "engine/platform/local/AchievementsView.h"
#include "engine/platform/local/LeaderboardView.h"
#include "engine/platform/local/UtcTime.h"

namespace engine {

// The initialisers use the members, since the parameters have been moved from. Members initialise
// in declaration order, so data_ and catalog_ must stay declared before the tables that read them.
LocalGameServices::LocalGameServices(std::shared_ptr<SavedData> data, ServiceCatalog catalog,
                                     Clock clock)
    : data_(std::move(data)),
      catalog_(std::move(catalog)),
      clock_(std::move(clock)),
      player_(data_),
      scores_(data_, catalog_.defaultDifficulty),
      achievements_(data_),
      replays_(data_),
      overlay_(
          [this](ResultCallback callback, bool result) { Answer(std::move(callback), result); }) {}

void LocalGameServices::SignIn(ResultCallback onResult) {
    // SetSignedIn writes to the saved data, so a player already signed in costs no write.
    if (!player_.signedIn()) {
        player_.SetSignedIn(true);
    }
    Answer(std::move(onResult), true);
}

void LocalGameServices::SignOut() {
    player_.SetSignedIn(false);
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps,
                                             ResultCallback onResult) {
    const AchievementDefinition* a = catalog_.FindAchievement(achievementId);
    // The order of the tests matters: the definition is checked for null before it is used, and
    // Increment runs only when the rest has passed. An unknown id, a non-incremental achievement
    // or a negative step count is answered false with nothing written.
    bool served = player_.signedIn() && a != nullptr && a->incremental() && steps >= 0 &&
                  achievements_.Increment(*a, steps, Now());
    Answer(std::move(onResult), served);
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId,
                                          ResultCallback onResult) {
    const AchievementDefinition* a = catalog_.FindAchievement(achievementId);
    bool served = player_.signedIn() && a != nullptr && achievements_.Unlock(*a, Now());
    Answer(std::move(onResult), served);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    ResultCallback onResult) {
    bool known = player_.signedIn() && catalog_.FindLeaderboard(leaderboardId) != nullptr;
    std::optional<StoredScore> report;
    // Only a game with an id can be recognised again. Without one, report stays empty and every
    // score goes to the table.
    if (details_.gameId) {
        report = StoredScore{leaderboardId, *details_.gameId, score, details_.wavesReached};
    }
    // If a game reports 500 twice with the same waves, the second report is answered true with no
    // write, while 510, or a changed wave count, goes through. The sign-in and leaderboard checks
    // still come first.
    if (known && report && AlreadyStored(*report)) {
        Answer(std::move(onResult), true);
        return;
    }
    bool served = known && scores_.Add(leaderboardId, score, Now(), details_);
    // The score must be stored before its replay, because KeepForLatest attaches the replay to the
    // leaderboard's newest score row.
    if (served && replay_) {
        replays_.KeepForLatest(leaderboardId, scores_.DifficultyOf(details_), replay_(),
                               kTopScores);
    }
    // Remembered only after a successful write, so a failed report is tried again when it is
    // repeated.
    if (served) {
        lastStored_ = report;
    }
    Answer(std::move(onResult), served);
}

// A game's game over is announced again at every step the formation takes below the line, and
// each announcement reports the score: a report its entry already holds is not written again
// (nor its replay), which would cost a write to disk every few frames.
bool LocalGameServices::AlreadyStored(const StoredScore& report) const {
    return lastStored_ && *lastStored_ == report;
}

std::optional<std::string> LocalGameServices::ReplayAt(int rank) const {
    if (catalog_.leaderboards.empty()) {
        return std::nullopt;
    }
    // Uses the same level as Leaderboards(), so a rank read off the view is looked up in the
    // ranking for that level.
    return replays_.AtRank(catalog_.leaderboards.front().id, ShownDifficulty(), rank);
}

void LocalGameServices::ShowLeaderboardsView(ResultCallback onClosed) {
    if (!player_.signedIn()) {
        Answer(std::move(onClosed), false);
        return;
    }
    // The standings are gathered when the overlay calls the builder, so they reflect the scores at
    // that moment.
    overlay_.Request([this]() -> SceneObject& { return BuildLeaderboardView(Leaderboards()); },
                     std::move(onClosed),
                     [this](const SceneObject& view, const Touch& touch) {
                         auto rank = WatchRowAt(view, touch.position);
                         // A touch outside the watchable rows gives no rank and is ignored here.
                         if (rank && watch_) {
                             watch_(*rank);
                         }
                     });
}

void LocalGameServices::ShowAchievementsView(ResultCallback onClosed) {
    if (!player_.signedIn()) {
        Answer(std::move(onClosed), false);
        return;
    }
    overlay_.Request([this]() -> SceneObject& { return BuildAchievementsView(Achievements()); },
                     std::move(onClosed));
}

LeaderboardStanding LocalGameServices::StandingAt(const LeaderboardDefinition& leaderboard,
                                                  const std::string& difficulty) const {
    LeaderboardStanding standing = scores_.Standing(leaderboard, difficulty, kTopScores);
    std::vector<bool> kept = replays_.KeptAmongTop(leaderboard.id, difficulty, kTopScores);
    // Flags and scores are matched by position, so both tables must rank the same way. They come
    // from separate reads and may differ in length; the loop stops at the shorter, and rows
    // without a flag keep their default.
    for (std::size_t i = 0; i < kept.size() && i < standing.top.size(); ++i) {
        standing.top[i].replayKept = kept[i];
    }
    return standing;
}

std::vector<LeaderboardStanding> LocalGameServices::Leaderboards() const {
    std::vector<LeaderboardStanding> standings;
    for (const LeaderboardDefinition& l : catalog_.leaderboards) {
        standings.push_back(StandingAt(l, ShownDifficulty()));
    }
    return standings;
}

std::vector<LeaderboardStanding> LocalGameServices::AllLeaderboards() const {
    if (catalog_.difficulties.empty()) {
        return Leaderboards();
    }
    std::vector<LeaderboardStanding> standings;
    // Two leaderboards and three levels give six standings: the first leaderboard at each level,
    // then the second.
    for (const LeaderboardDefinition& l : catalog_.leaderboards) {
        for (const std::string& difficulty : catalog_.difficulties) {
            standings.push_back(StandingAt(l, difficulty));
        }
    }
    return standings;
}

std::string LocalGameServices::ShownDifficulty() const {
    return shownDifficulty_ ? shownDifficulty_() : catalog_.defaultDifficulty;
}

std::vector<AchievementProgress> LocalGameServices::Achievements() const {
    return achievements_.Progress(catalog_);
}

void LocalGameServices::BeginFrame() {
    // Answers asked for while these run wait for the next frame.
    auto due = std::move(answers_);
    answers_.clear();
    // A lambda may not capture structured bindings before clang 16, which the fuzz build uses.
    for (auto& answer : due) {
        // Each answer runs under its own guard, so one that throws does not keep the rest from
        // being heard.
        Guarded(nullptr, "A game-services answer", [&] { answer.first(answer.second); });
    }
    // Updated after the queue was taken, so an answer the overlay gives here is heard next frame.
    overlay_.Update();
}

void LocalGameServices::Answer(ResultCallback callback, bool result) {
    // Requests without a callback leave nothing in the queue, so answersPending() counts only
    // answers someone will hear.
    if (callback) {
        answers_.emplace_back(std::move(callback), result);
    }
}

std::string LocalGameServices::Now() const {
    // Fixed-width fields from year down to second make these texts sort in time order.
    return FormatUtc(clock_(), "%Y-%m-%d %H:%M:%S");
}

}  // namespace engine
