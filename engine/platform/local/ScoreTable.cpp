/*
 * Keeps reported scores as rows of the `scores` table in the shared SavedData and works out ranks
 * in SQL at each reading, so no rank is stored to go stale. The constructor brings the table and
 * its indexes to the present shape; the upsert in Add and the queries in Standing rely on it. Both
 * run inside SavedData's Write or Read, which log a SqlError and turn it into false.
 */
#include "engine/platform/local/ScoreTable.h"

#include <fmt/format.h>

#include <bit>

namespace engine {

namespace {

// The order is a contract with EntryOf, which reads these by index: id is 0 and difficulty is 7. A
// column added here shifts the rank that Standing reads at 8.
constexpr const char* kColumns = "id, score, date, seed, waves, game_seconds, game, difficulty";

// Seeds are unsigned 64-bit numbers; SQLite keeps signed ones of the same bits.
std::optional<std::int64_t> StoredSeed(const std::optional<std::uint64_t>& seed) {
    // The bits stay the same and only the sign reading changes: 18446744073709551615 is kept as
    // -1, and EntryOf casts it back.
    return seed ? std::optional(std::bit_cast<std::int64_t>(*seed)) : std::nullopt;
}

// `rank` comes from the caller because the table holds none.
ScoreEntry EntryOf(const SqlStatement& row, int rank) {
    ScoreEntry entry{rank, row.Int(1), row.Text(2), {}};
    entry.details.difficulty = row.Text(7);
    if (auto seed = row.Optional<std::int64_t>(3)) {
        entry.details.seed = std::bit_cast<std::uint64_t>(*seed);
    }
    if (auto waves = row.Optional<std::int64_t>(4)) {
        entry.details.wavesReached = static_cast<int>(*waves);
    }
    entry.details.gameSeconds = row.Optional<double>(5);
    entry.details.gameId = row.Optional<std::string>(6);
    return entry;
}

bool HasColumn(SavedData& db, const char* name) {
    auto column = db.Prepare("SELECT COUNT(*) FROM pragma_table_info('scores') WHERE name = ?1");
    column.Bind(1, std::string(name)).Step();
    return column.Int(0) != 0;
}

}  // namespace

ScoreTable::ScoreTable(std::shared_ptr<SavedData> data, std::string defaultDifficulty)
    : data_(std::move(data)), defaultDifficulty_(std::move(defaultDifficulty)) {
    // One transaction, so a failure midway leaves the old shape whole. The order matters: CREATE
    // TABLE IF NOT EXISTS leaves an older table as it is, so missing columns are added next, and
    // the indexes last because one of them names `game`.
    data_->Write("creating the scores", [this](SavedData& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS scores ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " leaderboard TEXT NOT NULL,"
            " score INTEGER NOT NULL,"
            " date TEXT NOT NULL,"
            " seed INTEGER,"
            " waves INTEGER,"
            " game_seconds REAL,"
            " game TEXT,"
            " difficulty TEXT NOT NULL DEFAULT '')");
        if (!HasColumn(db, "game")) {
            // Databases from before games were told apart: their rows stay, each its own game.
            db.Execute("ALTER TABLE scores ADD COLUMN game TEXT");
        }
        if (!HasColumn(db, "difficulty")) {
            // Databases from before the levels of play: their games were played at the one
            // level there was, which the default level stands for.
            db.Execute("ALTER TABLE scores ADD COLUMN difficulty TEXT NOT NULL DEFAULT ''");
            // Done only when the column was just added; at every opening it would relabel all rows
            // with the current default.
            db.Prepare("UPDATE scores SET difficulty = ?1").Bind(1, defaultDifficulty_).Run();
        }
        // Same order as the ranking in Standing: score downwards, then the smaller id.
        db.Execute(
            "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (leaderboard, score DESC, id)");
        // Partial, so rows without a game may repeat freely. The ON CONFLICT clause in Add must
        // name the same columns and condition, or SQLite finds no matching index and refuses the
        // statement.
        db.Execute(
            "CREATE UNIQUE INDEX IF NOT EXISTS scores_by_game ON scores (leaderboard, game)"
            " WHERE game IS NOT NULL");
    });
}

bool ScoreTable::Add(const std::string& leaderboardId, std::int64_t score, const std::string& date,
                     const ScoreDetails& details) {
    return data_->Write("keeping a score", [&](SavedData& db) {
        // On conflict a bare `score` is the kept one and `excluded` the reported one. A game kept
        // at 500 that reports 300 stays at 500 but takes the new date, waves and length; its id,
        // seed and difficulty remain those of the first report.
        db.Prepare(
              "INSERT INTO scores"
              " (leaderboard, score, date, seed, waves, game_seconds, game, difficulty)"
              " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
              " ON CONFLICT (leaderboard, game) WHERE game IS NOT NULL DO UPDATE SET"
              " score = max(score, excluded.score), date = excluded.date,"
              " waves = excluded.waves, game_seconds = excluded.game_seconds")
            .Bind(1, leaderboardId)
            .Bind(2, score)
            .Bind(3, date)
            .Bind(4, StoredSeed(details.seed))
            .Bind(5, details.wavesReached ? std::optional<std::int64_t>(*details.wavesReached)
                                          : std::nullopt)
            .Bind(6, details.gameSeconds)
            .Bind(7, details.gameId)
            .Bind(8, DifficultyOf(details))
            .Run();
    });
}

LeaderboardStanding ScoreTable::Standing(const LeaderboardDefinition& leaderboard,
                                         const std::string& difficulty, int topCount) const {
    // Filled in before the reading, so after a failed query the caller still gets the board, the
    // level and whatever was read until then.
    LeaderboardStanding standing{leaderboard, {}, std::nullopt, 0, difficulty};
    data_->Read("reading the scores", [&](SavedData& db) {
        auto top = db.Prepare(
            fmt::format("SELECT {} FROM scores WHERE leaderboard = ?1 AND difficulty = ?3"
                        " ORDER BY score DESC, id ASC LIMIT ?2",
                        kColumns));
        // The limit is ?2 and the level ?3, unlike the two queries below. The explicit 64-bit type
        // picks the integer Bind. SQLite takes a negative limit as none.
        top.Bind(1, leaderboard.id).Bind(2, std::int64_t{topCount}).Bind(3, difficulty);
        while (top.Step()) {
            // Rows come best first, so the number already taken plus one is the rank.
            standing.top.push_back(EntryOf(top, static_cast<int>(standing.top.size()) + 1));
        }
        auto count =
            db.Prepare("SELECT COUNT(*) FROM scores WHERE leaderboard = ?1 AND difficulty = ?2");
        count.Bind(1, leaderboard.id).Bind(2, difficulty).Step();
        standing.scoreCount = static_cast<int>(count.Int(0));

        // The latest is the row with the greatest id. Its rank is one more than the rows that beat
        // it, by the same order as the top: with 500 (id 1), 300 (id 2) and 300 (id 3), two rows
        // beat id 3, so it is third. This holds even when it lies outside the top.
        auto latest = db.Prepare(fmt::format(
            "SELECT {0}, (SELECT COUNT(*) FROM scores AS better"
            "  WHERE better.leaderboard = latest.leaderboard"
            "   AND better.difficulty = latest.difficulty AND (better.score > latest.score"
            "   OR (better.score = latest.score AND better.id < latest.id))) + 1"
            " FROM scores AS latest WHERE leaderboard = ?1 AND difficulty = ?2"
            " ORDER BY id DESC LIMIT 1",
            kColumns));
        latest.Bind(1, leaderboard.id).Bind(2, difficulty);
        if (latest.Step()) {
            // Column 8 is the computed rank, right after the eight of kColumns.
            standing.latest = EntryOf(latest, static_cast<int>(latest.Int(8)));
        }
    });
    return standing;
}

}  // namespace engine
