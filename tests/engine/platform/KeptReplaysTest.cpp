/*
 * Plays games against saved services and checks which of them keep a replay, by rank, in the
 * database file and after a reopening. Play sets the replay member and then reports the score, and
 * the function given to KeepReplaysFrom returns that same member, so a kept replay can be traced
 * to its score. The watch tests go on to open the leaderboard view, touch it, and gather in asked
 * the ranks it hands back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"

namespace {

using platform_test::ServicesFixture;

// Each game's replay is its own text, so that the one kept can be told apart.
class KeptReplaysTest : public ServicesFixture {
protected:
    void Play(std::int64_t score) {
        // Set before the score is reported, so that the text belongs to this game if it is fetched
        // during the report. The zero byte at the end would be lost if a replay were stored or
        // read as a C string.
        replay = "replay of the game that scored " + std::to_string(score) + std::string(1, '\0');
        services.ReportScore(score, "board");
    }
    int RowsKept() {
        // Counts over a connection of its own, so the number comes from the database and not from
        // what the services hold in memory.
        sqlite3* db = nullptr;
        sqlite3_open(path().c_str(), &db);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM replays", -1, &count, nullptr);
        sqlite3_step(count);
        int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    }

    std::string replay;
};

TEST_F(KeptReplaysTest, EachOfTheTopTenKeepsItsReplayAndOnlyThose) {
    services.KeepReplaysFrom([this] { return replay; });
    std::mt19937 random(5);
    std::vector<std::int64_t> scores;
    for (int i = 0; i < 30; ++i) {
        // Scores run from 0 to 999 * 10 + 29 = 10019. The fixed seed gives the same games in each
        // run.
        scores.push_back(static_cast<std::int64_t>(random() % 1000) * 10 + i);
        Play(scores.back());
    }
    std::sort(scores.begin(), scores.end(), std::greater<>());
    for (int rank = 1; rank <= 10; ++rank) {
        // Ranks start at 1, so rank 1 is scores[0] in the descending list.
        EXPECT_EQ(services.ReplayAt(rank), "replay of the game that scored " +
                                               std::to_string(scores[rank - 1]) +
                                               std::string(1, '\0'))
            << "rank " << rank;
    }
    EXPECT_EQ(services.ReplayAt(11), std::nullopt);
    EXPECT_EQ(RowsKept(), 10);
}

TEST_F(KeptReplaysTest, AScoreBelowTheTopKeepsNoReplayAndPushesNoneOut) {
    // These fill the board with 1000 to 10000 before there is a source of replays, so none of the
    // ten has one.
    for (int i = 1; i <= 10; ++i) {
        Play(1000 * i);
    }
    services.KeepReplaysFrom([this] { return replay; });
    Play(5);
    EXPECT_EQ(RowsKept(), 0);
    // Takes rank 1 and moves 10000 down to rank 2, which still has no replay.
    Play(20000);
    EXPECT_EQ(services.ReplayAt(1), replay);
    EXPECT_EQ(services.ReplayAt(2), std::nullopt) << "scored before replays were kept";
    EXPECT_EQ(RowsKept(), 1);
}

TEST_F(KeptReplaysTest, KeptReplaysOutliveTheRun) {
    services.KeepReplaysFrom([this] { return replay; });
    Play(700);
    auto next = Reopened();
    EXPECT_EQ(next->ReplayAt(1), replay);
}

class WatchPickTest : public KeptReplaysTest {
protected:
    void SetUp() override {
        // Input is shared by the whole program, so it is cleared on both sides of a test.
        engine::Input::Reset();
        for (int score : {300, 900, 600}) {
            Play(score);
        }
        services.KeepReplaysFrom([this] { return replay; });
        for (int score : {800, 100, 700}) {
            Play(score);
        }
        services.OnWatchAsked([this](int rank) { asked.push_back(rank); });
        services.ShowLeaderboardsView();
        Frames(2);
    }
    void TearDown() override { engine::Input::Reset(); }

    // The marks of the watchable rows, best first.
    std::vector<engine::Text*> Marks() {
        std::vector<engine::Text*> marks;
        for (auto* text :
             engine.scene().Find("LeaderboardView")->GetComponentsInChildren<engine::Text>()) {
            if (text->text == "\u25B6") {
                marks.push_back(text);
            }
        }
        return marks;
    }
    void Touch(engine::Vec2 at) {
        // One frame with the finger down and one with it lifted make a whole tap.
        engine::Input::SetTouches({{1, at}});
        Frames(1);
        engine::Input::SetTouches({});
        Frames(1);
    }

    std::vector<int> asked;
};

// Ranks 1 900 (no replay), 2 800, 3 700, 4 600 (no replay), 5 300 (no replay), 6 100.
TEST_F(WatchPickTest, RowsWithAReplayAreMarkedAndATouchOnOnePicksItsGame) {
    auto marks = Marks();
    ASSERT_EQ(marks.size(), 3u);
    // The marks stand at ranks 2, 3 and 6, so the second one belongs to rank 3, the 700.
    Touch(marks[1]->Rect().centre());
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(engine.scene().Find("LeaderboardView"), nullptr) << "the pick closes the view";
}

TEST_F(WatchPickTest, ATouchElsewhereClosesTheViewAndPicksNothing) {
    Touch({5, 5});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(engine.scene().Find("LeaderboardView"), nullptr);
}

}  // namespace
