#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

#include "ServicesFixture.h"

namespace {

using platform_test::ServicesFixture;

// Each game's replay is its own text, so that the one kept can be told apart.
class KeptReplaysTest : public ServicesFixture {
protected:
    void Play(std::int64_t score) {
        replay = "replay of the game that scored " + std::to_string(score) + std::string(1, '\0');
        services.ReportScore(score, "board");
    }
    int RowsKept() {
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
        scores.push_back(static_cast<std::int64_t>(random() % 1000) * 10 + i);
        Play(scores.back());
    }
    std::sort(scores.begin(), scores.end(), std::greater<>());
    for (int rank = 1; rank <= 10; ++rank) {
        EXPECT_EQ(services.ReplayAt(rank), "replay of the game that scored " +
                                               std::to_string(scores[rank - 1]) +
                                               std::string(1, '\0'))
            << "rank " << rank;
    }
    EXPECT_EQ(services.ReplayAt(11), std::nullopt);
    EXPECT_EQ(RowsKept(), 10);
}

TEST_F(KeptReplaysTest, AScoreBelowTheTopKeepsNoReplayAndPushesNoneOut) {
    for (int i = 1; i <= 10; ++i) {
        Play(1000 * i);
    }
    services.KeepReplaysFrom([this] { return replay; });
    Play(5);
    EXPECT_EQ(RowsKept(), 0);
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

}  // namespace
