// Each level of play has a leaderboard of its own: a score counts, ranks and keeps its replay
// among the scores of its level, and the view shows the level the player chose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "TempFolder.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/SavedData.h"

namespace {

using platform_test::ServicesFixture;

engine::ServiceCatalog LevelCatalog() {
    engine::ServiceCatalog catalog = platform_test::TestCatalog();
    catalog.difficulties = {"easy", "normal", "hard"};
    catalog.defaultDifficulty = "normal";
    return catalog;
}

class ScoresByDifficultyTest : public ServicesFixture {
protected:
    ScoresByDifficultyTest() {
        levels.ShowDifficultyFrom([this] { return shown; });
    }

    void Report(const std::string& level, std::int64_t score, const std::string& game) {
        levels.SetScoreDetails({{}, {}, {}, game, level});
        replay = "replay of " + game;
        levels.ReportScore(score, "board");
    }

    std::vector<std::int64_t> ShownScores() {
        std::vector<std::int64_t> scores;
        auto standings = levels.Leaderboards();
        for (const auto& e : standings.at(0).top) {
            scores.push_back(e.score);
        }
        return scores;
    }

    // Services of a game with levels, over the fixture's database.
    std::unique_ptr<engine::LocalGameServices> owned = Open(LevelCatalog());
    engine::LocalGameServices& levels = *owned;
    std::string shown = "normal";
    std::string replay;
};

TEST_F(ScoresByDifficultyTest, EachLevelRanksItsOwnScoresAndTheViewShowsTheChosenOne) {
    levels.KeepReplaysFrom([this] { return replay; });
    Report("hard", 500, "h1");
    Report("normal", 900, "n1");
    Report("hard", 700, "h2");
    Report("easy", 2000, "e1");

    EXPECT_EQ(ShownScores(), (std::vector<std::int64_t>{900}));
    shown = "hard";
    auto hard = levels.Leaderboards().at(0);
    EXPECT_EQ(hard.difficulty, "hard");
    EXPECT_EQ(ShownScores(), (std::vector<std::int64_t>{700, 500}));
    EXPECT_EQ(hard.scoreCount, 2);
    ASSERT_TRUE(hard.latest);
    EXPECT_EQ(hard.latest->rank, 1);
    // The best of Hard is watched from Hard's first place, not from the best of all levels.
    EXPECT_EQ(levels.ReplayAt(1), "replay of h2");
    EXPECT_EQ(levels.ReplayAt(2), "replay of h1");
    shown = "easy";
    EXPECT_EQ(levels.ReplayAt(1), "replay of e1");

    auto all = levels.AllLeaderboards();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].difficulty, "easy");
    EXPECT_EQ(all[1].scoreCount, 1);
    EXPECT_EQ(all[2].scoreCount, 2);
}

TEST_F(ScoresByDifficultyTest, AReportThatNamesNoLevelCountsAtTheDefaultOne) {
    levels.SetScoreDetails({{}, {}, {}, "a"});
    levels.ReportScore(300, "board");
    EXPECT_EQ(ShownScores(), (std::vector<std::int64_t>{300}));
    EXPECT_EQ(levels.Leaderboards().at(0).top.at(0).details.difficulty, "normal");
}

// The scores table as it stood before the levels of play: its games were all played at the one
// level there was.
TEST(OldScoresDatabaseTest, ScoresKeptBeforeTheLevelsCountAsTheDefaultLevel) {
    platform_test::TempFolder folder;
    std::string path = folder.File("old.db");
    engine::SavedData::Open(path)->Write("an old database", [](engine::SavedData& db) {
        db.Execute(
            "CREATE TABLE scores (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " leaderboard TEXT NOT NULL, score INTEGER NOT NULL, date TEXT NOT NULL,"
            " seed INTEGER, waves INTEGER, game_seconds REAL, game TEXT)");
        db.Execute(
            "INSERT INTO scores (leaderboard, score, date, seed, waves, game_seconds, game) VALUES"
            " ('board', 900, '2030-01-01 10:00:00', 4, 6, 300.5, 'x'),"
            " ('board', 400, '2030-01-03 10:00:00', 5, 2, 80.0, NULL)");
    });
    {
        engine::LocalGameServices services(engine::SavedData::Open(path), LevelCatalog());
        auto all = services.AllLeaderboards();
        EXPECT_EQ(all.at(0).scoreCount, 0);
        EXPECT_EQ(all.at(1).scoreCount, 2);
        EXPECT_EQ(all.at(1).top.at(0).details.gameId, "x");
        EXPECT_EQ(all.at(2).scoreCount, 0);
        services.SetScoreDetails({{}, {}, {}, "y", "hard"});
        services.ReportScore(100, "board");
    }
    // Opened again, the table is not migrated twice: the new Hard score stays Hard.
    engine::LocalGameServices services(engine::SavedData::Open(path), LevelCatalog());
    auto all = services.AllLeaderboards();
    EXPECT_EQ(all.at(1).scoreCount, 2);
    EXPECT_EQ(all.at(2).scoreCount, 1);
    EXPECT_TRUE(engine::SavedData::Open(path)->IntegrityOk());
}

}  // namespace
