#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "TempFolder.h"
#include "engine/platform/local/SavedData.h"
#include "engine/platform/local/ScoreTable.h"
#include "support/EngineFixture.h"

namespace {

using engine::SavedData;

constexpr int kRounds = 20;
// Scores of round r are r * kRoundBase + the number of the report in it.
constexpr std::int64_t kRoundBase = 1'000'000;

// Reports scores as fast as it can and tells the pipe the number of each one committed, until
// it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& path, int round, int pipe) {
    engine::ScoreTable scores(SavedData::Open(path));
    for (std::int32_t n = 0; n < kRoundBase; ++n) {
        if (!scores.Add("board", round * kRoundBase + n, "2031-01-01 00:00:00", {})) {
            _exit(3);
        }
        if (write(pipe, &n, sizeof n) != sizeof n) {
            _exit(4);
        }
    }
    _exit(0);
}

std::int64_t Count(SavedData& data, const std::string& where, std::int64_t from, std::int64_t to) {
    std::int64_t count = -1;
    data.Read("counting", [&](SavedData& db) {
        auto rows = db.Prepare("SELECT COUNT(*) FROM scores WHERE " + where);
        rows.Bind(1, from).Bind(2, to);
        rows.Step();
        count = rows.Int(0);
    });
    return count;
}

// Kills a writer in the middle of its reports, round after round, and reopens the database
// each time: it must pass the integrity check (nothing set aside) and hold every score the
// writer said was committed, and at most the one it was writing when it died.
TEST(CrashTest, AWriterKilledMidReportLosesNoCommittedScore) {
    platform_test::TempFolder folder;
    const std::string path = folder.File("saved.db");
    std::mt19937 random(2024);
    std::int64_t total = 0;
    int killedMidWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(fds[0]);
            WriteUntilKilled(path, round, fds[1]);
        }
        close(fds[1]);
        std::int32_t n = -1;
        const int waitFor = 3 + static_cast<int>(random() % 25);
        std::int32_t committed = 0;
        while (committed < waitFor && read(fds[0], &n, sizeof n) == sizeof n) {
            committed = n + 1;
        }
        usleep(static_cast<useconds_t>(random() % 3000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
        while (read(fds[0], &n, sizeof n) == sizeof n) {
            committed = n + 1;
        }
        close(fds[0]);

        // A journal beside the database: the writer died inside a transaction.
        killedMidWrite += std::filesystem::exists(path + "-journal");
        testing_support::LogCapture log;
        auto data = SavedData::Open(path);
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
        ASSERT_EQ(data->path(), path);
        EXPECT_TRUE(data->IntegrityOk());
        std::int64_t base = round * kRoundBase;
        EXPECT_EQ(Count(*data, "score BETWEEN ?1 AND ?2", base, base + committed - 1), committed)
            << "round " << round;
        std::int64_t kept = Count(*data, "score BETWEEN ?1 AND ?2", base, base + kRoundBase - 1);
        EXPECT_LE(kept, committed + 1) << "round " << round;
        total += kept;
        EXPECT_EQ(Count(*data, "score BETWEEN ?1 AND ?2", 0, kRounds * kRoundBase), total);
    }
    EXPECT_GT(killedMidWrite, 0);
}

}  // namespace
