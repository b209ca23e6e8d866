/*
 * Stores replays keyed by score id, for the top scores of a leaderboard at one level. Writing,
 * listing and fetching all build on the same ranking query, so they agree on which score holds
 * which rank. That query fixes parameters 1 and 4 as leaderboard and level, and each statement
 * adds its own limit or offset as 2.
 */
#include "engine/platform/local/ReplayTable.h"

namespace engine {

namespace {

// The scores of leaderboard ?1 at level ?4 in rank order, best first; equal scores rank by age.
constexpr const char* kRanked =
    "SELECT id FROM scores WHERE leaderboard = ?1 AND difficulty = ?4"
    " ORDER BY score DESC, id ASC";

}  // namespace

ReplayTable::ReplayTable(std::shared_ptr<SavedData> data) : data_(std::move(data)) {
    data_->Write("creating the replays", [](SavedData& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS replays ("
            " score_id INTEGER PRIMARY KEY REFERENCES scores (id),"
            " replay BLOB NOT NULL)");
    });
}

bool ReplayTable::KeepForLatest(const std::string& leaderboardId, const std::string& difficulty,
                                const std::string& replay, int topCount) {
    return data_->Write("keeping a replay", [&](SavedData& db) {
        // The newest score is the one with the highest id on the leaderboard, and a row is
        // inserted only if it is also among the top scores of this level. With topCount 10, a
        // newest score ranked eleventh selects nothing and its replay is not kept. REPLACE lets a
        // game's later report overwrite its earlier replay.
        db.Prepare(std::string("INSERT OR REPLACE INTO replays (score_id, replay)"
                               " SELECT id, ?3 FROM (") +
                   kRanked +
                   " LIMIT ?2) WHERE id = (SELECT MAX(id) FROM scores WHERE leaderboard = ?1)")
            .Bind(1, leaderboardId)
            .Bind(2, std::int64_t{topCount})
            .BindBlob(3, replay)
            .Bind(4, difficulty)
            .Run();
        // A new entry in third place pushes the old tenth to eleventh, and this drops that one's
        // replay. The leaderboard and level filter leaves the replays of other rankings alone.
        db.Prepare(std::string("DELETE FROM replays WHERE score_id IN (SELECT id FROM scores"
                               " WHERE leaderboard = ?1 AND difficulty = ?4)"
                               " AND score_id NOT IN (") +
                   kRanked + " LIMIT ?2)")
            .Bind(1, leaderboardId)
            .Bind(2, std::int64_t{topCount})
            .Bind(4, difficulty)
            .Run();
    });
}

std::vector<bool> ReplayTable::KeptAmongTop(const std::string& leaderboardId,
                                            const std::string& difficulty, int topCount) const {
    std::vector<bool> kept;
    data_->Read("reading which replays are kept", [&](SavedData& db) {
        // Gives one flag per ranked score, so three stored scores return three flags even when
        // topCount is 10.
        auto rows = db.Prepare(std::string("SELECT EXISTS (SELECT 1 FROM replays WHERE score_id"
                                           " = ranked.id) FROM (") +
                               kRanked + " LIMIT ?2) AS ranked");
        rows.Bind(1, leaderboardId).Bind(2, std::int64_t{topCount}).Bind(4, difficulty);
        while (rows.Step()) {
            kept.push_back(rows.Int(0) != 0);
        }
    });
    return kept;
}

std::optional<std::string> ReplayTable::AtRank(const std::string& leaderboardId,
                                               const std::string& difficulty, int rank) const {
    std::optional<std::string> replay;
    data_->Read("reading a replay", [&](SavedData& db) {
        auto row = db.Prepare(std::string("SELECT replay FROM replays WHERE score_id = (") +
                              kRanked + " LIMIT 1 OFFSET ?2)");
        // Ranks start at 1, so rank 1 skips no rows and rank 4 skips three. A rank past the last
        // score makes the subquery null, which matches no replay, and the result stays empty.
        row.Bind(1, leaderboardId).Bind(2, std::int64_t{rank - 1}).Bind(4, difficulty);
        if (row.Step()) {
            replay = row.Blob(0);
        }
    });
    return replay;
}

}  // namespace engine
