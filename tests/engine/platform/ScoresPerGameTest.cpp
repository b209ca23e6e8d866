// A game that announces its end again and again reports its score each time; the leaderboard
// keeps one entry per game all the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "TempFolder.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/SavedData.h"
#include "support/CaseName.h"

namespace {

using platform_test::ServicesFixture;

// Serves both as a score reported and as an entry expected on the board; an empty game stands for
// a report that names none.
struct Report {
    std::optional<std::string> game;
    std::int64_t score;
};

struct Reports {
    const char* name;
    std::vector<Report> reports;
    // The entries kept, best first, as (game, score).
    std::vector<Report> kept;
};

class ScoresPerGameTest : public ServicesFixture, public ::testing::WithParamInterface<Reports> {};

// The reports go through the fixture's services, but the board is read through a second set opened
// on the same file, so the check is of what reached the database and not of anything the first set
// holds in memory. The kept list gives the order as well as the contents: its index plus one is
// the rank.
TEST_P(ScoresPerGameTest, KeepOneEntryPerGameWithItsBestScore) {
    for (const Report& r : GetParam().reports) {
        services.SetScoreDetails({{}, {}, {}, r.game});
        services.ReportScore(r.score, "board");
    }
    auto board = Reopened()->Leaderboards().at(0);
    const auto& kept = GetParam().kept;
    EXPECT_EQ(board.scoreCount, static_cast<int>(kept.size()));
    // Stops the test when the sizes differ, since the loop below indexes the board's entries by
    // the length of the kept list.
    ASSERT_EQ(board.top.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(board.top[i].details.gameId, kept[i].game) << "rank " << i + 1;
        EXPECT_EQ(board.top[i].score, kept[i].score) << "rank " << i + 1;
    }
}

// In the first case game "a" reports 300, 500, 500 and 200 and ends with the single entry 500: a
// repeat adds nothing and a lower score does not replace a higher one. In TwoGames the 350
// replaces a's 300 but stays behind b's 400. Equal scores rank by who got there first, so "a"
// leads "b" at 300. Reports with an empty game are never merged, even when their scores are equal,
// which is why three of them leave three entries.
INSTANTIATE_TEST_SUITE_P(Reports, ScoresPerGameTest,
                         ::testing::Values(Reports{"OneGameReportingAgainAndAgain",
                                                   {{"a", 300}, {"a", 500}, {"a", 500}, {"a", 200}},
                                                   {{"a", 500}}},
                                           Reports{"TwoGames",
                                                   {{"a", 300}, {"b", 400}, {"b", 400}, {"a", 350}},
                                                   {{"b", 400}, {"a", 350}}},
                                           Reports{"TwoGamesOfEqualScoresRankByWhoReachedItFirst",
                                                   {{"a", 300}, {"a", 300}, {"b", 300}, {"b", 300}},
                                                   {{"a", 300}, {"b", 300}}},
                                           Reports{"ReportsWithoutAGameAreEachAnEntry",
                                                   {{{}, 300}, {{}, 300}, {{}, 100}},
                                                   {{{}, 300}, {{}, 300}, {{}, 100}}},
                                           Reports{"AGameBesideReportsWithoutOne",
                                                   {{{}, 300}, {"a", 200}, {{}, 300}, {"a", 400}},
                                                   {{"a", 400}, {{}, 300}, {{}, 300}}}),
                         testing_support::CaseName{});

// The score and the facts of an entry follow different rules. The second report's 200 is below
// 500, so the score stays, yet its 3 waves and 160 seconds replace the first report's 2 and 100.
TEST_F(ServicesFixture, AGamesEntryKeepsItsSeedAndTakesTheFactsAndDateOfItsLastReport) {
    services.SetScoreDetails({77, 2, 100.0, "a"});
    services.ReportScore(500, "board");
    // The fixture's clock starts at 09:00:00, so the second report is made at 09:01:00 and the
    // date tells which of the two the entry took.
    now += std::chrono::minutes{1};
    services.SetScoreDetails({77, 3, 160.0, "a"});
    services.ReportScore(200, "board");

    auto board = Reopened()->Leaderboards().at(0);
    ASSERT_EQ(board.scoreCount, 1);
    const auto& entry = board.top.at(0);
    EXPECT_EQ(entry.score, 500);
    EXPECT_EQ(entry.details.seed, 77u);
    EXPECT_EQ(entry.details.wavesReached, 3);
    EXPECT_EQ(entry.details.gameSeconds, 160.0);
    EXPECT_EQ(entry.date, "2031-05-17 09:01:00");
    // The latest standing is the game's one entry with its best score, 500 at rank 1, and not the
    // 200 it reported last.
    EXPECT_EQ(board.latest->score, 500);
    EXPECT_EQ(board.latest->rank, 1);
}

// The second report repeats the seed, the waves and the score; the game length, 130 seconds
// against 100, and the clock are what differ. That is not enough for a write, so the entry keeps
// 100 seconds and the date 09:00:00. The caller still has to hear a success.
TEST_F(ServicesFixture, AReportTheGamesEntryAlreadyHoldsIsNotWrittenAgainButIsAnswered) {
    services.SetScoreDetails({77, 2, 100.0, "a"});
    services.ReportScore(500, "board");
    now += std::chrono::minutes{1};
    services.SetScoreDetails({77, 2, 130.0, "a"});
    int answered = 0;
    // A success adds 1 and a failure 100, so a total of 1 means exactly one answer, and a good
    // one: two successes would give 2 and no answer 0.
    services.ReportScore(500, "board", [&](bool success) { answered += success ? 1 : 100; });
    // Called by hand because this test runs no engine frames; the answer is checked after it.
    services.BeginFrame();
    EXPECT_EQ(answered, 1);

    auto board = Reopened()->Leaderboards().at(0);
    ASSERT_EQ(board.scoreCount, 1);
    EXPECT_EQ(board.top.at(0).details.gameSeconds, 100.0);
    EXPECT_EQ(board.top.at(0).date, "2031-05-17 09:00:00");

    // Another game with the same score is an entry of its own.
    services.SetScoreDetails({78, 2, 90.0, "b"});
    // The score equals the one already kept, so the differing game is what makes a second entry.
    services.ReportScore(500, "board");
    EXPECT_EQ(Reopened()->Leaderboards().at(0).scoreCount, 2);
}

// The same game reports to two leaderboards in turn, and its entry on one must not stand in for
// its entry on the other.
TEST_F(ServicesFixture, AGameHasOneEntryOnEachLeaderboardItReportsTo) {
    // A catalog without achievements and with two leaderboards; the standings come back in the
    // catalog's order, "board" at 0 and "other" at 1.
    auto twoBoards = Open({{}, {{"board", "Board"}, {"other", "Other"}}});
    twoBoards->SetScoreDetails({{}, {}, {}, "a"});
    for (std::int64_t score : {100, 300, 200}) {
        twoBoards->ReportScore(score, "board");
        // Doubled so that the boards cannot be mixed up unnoticed: 100, 300 and 200 leave a best
        // of 300 on one and 600 on the other. The last report is not the highest, so keeping the
        // last score would fail too.
        twoBoards->ReportScore(score * 2, "other");
    }
    auto boards = twoBoards->Leaderboards();
    ASSERT_EQ(boards.at(0).scoreCount, 1);
    ASSERT_EQ(boards.at(1).scoreCount, 1);
    EXPECT_EQ(boards.at(0).top.at(0).score, 300);
    EXPECT_EQ(boards.at(1).top.at(0).score, 600);
}

// The scores table as databases made before games were told apart hold it.
void MakeOldDatabase(const std::string& path) {
    // Written through SavedData alone, before any LocalGameServices sees the file, so the services
    // meet a scores table that has no game column.
    engine::SavedData::Open(path)->Write("an old database", [](engine::SavedData& db) {
        db.Execute(
            "CREATE TABLE scores (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " leaderboard TEXT NOT NULL, score INTEGER NOT NULL, date TEXT NOT NULL,"
            " seed INTEGER, waves INTEGER, game_seconds REAL)");
        db.Execute("CREATE INDEX scores_by_rank ON scores (leaderboard, score DESC, id)");
        // Two rows tie at 900, to show that the older one stays ahead, and the second has NULL for
        // its facts, to show that rows without them still load.
        db.Execute(
            "INSERT INTO scores (leaderboard, score, date, seed, waves, game_seconds) VALUES"
            " ('board', 900, '2030-01-01 10:00:00', 4, 6, 300.5),"
            " ('board', 900, '2030-01-02 10:00:00', NULL, NULL, NULL),"
            " ('board', 400, '2030-01-03 10:00:00', 5, 2, 80.0)");
    });
}

// Opens the old table, checks its rows, adds a game that reports twice, and opens the file once
// more to see that old rows and new entry stand together.
TEST(OldScoresDatabaseTest, OpensKeepingItsRowsAndKeepsOneEntryPerGameFromThenOn) {
    platform_test::TempFolder folder;
    std::string path = folder.File("old.db");
    MakeOldDatabase(path);
    // Each call makes new services over the same file, as another run of the game would.
    auto open = [&] {
        return engine::LocalGameServices(engine::SavedData::Open(path),
                                         platform_test::TestCatalog());
    };
    {
        // These services live in a block of their own, so they are destroyed before the file is
        // opened for the second look.
        auto services = open();
        auto board = services.Leaderboards().at(0);
        ASSERT_EQ(board.scoreCount, 3);
        EXPECT_EQ(board.top.at(0).date, "2030-01-01 10:00:00");
        EXPECT_EQ(board.top.at(0).details.seed, 4u);
        EXPECT_EQ(board.top.at(0).details.wavesReached, 6);
        EXPECT_EQ(board.top.at(0).details.gameSeconds, 300.5);
        // The old rows belong to no game and so are not merged: three rows stay three entries,
        // though two have the same score.
        EXPECT_FALSE(board.top.at(0).details.gameId);
        EXPECT_EQ(board.top.at(1).date, "2030-01-02 10:00:00");
        EXPECT_EQ(board.top.at(2).score, 400);

        services.SetScoreDetails({{}, {}, {}, "a"});
        services.ReportScore(950, "board");
        services.ReportScore(990, "board");
    }
    auto board = open().Leaderboards().at(0);
    // Three old rows and one entry for game "a", whose 990 took the place of its 950; a second
    // entry for it would make five.
    EXPECT_EQ(board.scoreCount, 4);
    EXPECT_EQ(board.top.at(0).score, 990);
    EXPECT_EQ(board.top.at(0).details.gameId, "a");
    EXPECT_EQ(board.top.at(1).score, 900);
    EXPECT_TRUE(engine::SavedData::Open(path)->IntegrityOk());
}

}  // namespace
