/*
 * These tests cover the percentiles worked out from frame times and the telemetry that gathers
 * those times and reports them. The telemetry reads its time from a clock the test moves by hand,
 * so a minute of frames passes at once and with exact lengths. A report goes to the log and, when
 * there is saved data, to a table in an in-memory database. It is made after a minute of frames,
 * or on destruction if frames are still waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FrameTelemetry.h"
#include "engine/platform/local/FrameTimeStats.h"
#include "engine/platform/local/LocalFrameTelemetry.h"
#include "engine/platform/local/SavedData.h"
#include "engine/platform/local/TelemetryTable.h"
#include "support/EngineFixture.h"

namespace {

using engine::FrameTimeStats;
using std::chrono::milliseconds;

struct StatsCase {
    const char* name;
    std::vector<double> frames;
    FrameTimeStats expected;
};

class FrameTimeStatsTest : public ::testing::TestWithParam<StatsCase> {};

// The nearest rank is the share of the count rounded up, and the frame at that place in sorted
// order is the answer, with no averaging. For ten frames with one spike, p90 is the 9th, 16 ms,
// while p99 is place 9.9 rounded up to the 10th, 250 ms.
TEST_P(FrameTimeStatsTest, PercentilesAreTheNearestRank) {
    FrameTimeStats s = FrameTimeStats::Of(GetParam().frames);
    const FrameTimeStats& e = GetParam().expected;
    EXPECT_EQ(s.frames, e.frames);
    EXPECT_DOUBLE_EQ(s.p50, e.p50);
    EXPECT_DOUBLE_EQ(s.p90, e.p90);
    EXPECT_DOUBLE_EQ(s.p99, e.p99);
    EXPECT_DOUBLE_EQ(s.worst, e.worst);
}

// Counts down from 100, so the percentiles come out right only if the frames are sorted first.
std::vector<double> OneToHundred() {
    std::vector<double> v;
    for (int i = 100; i >= 1; --i) {
        v.push_back(i);
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FrameTimeStatsTest,
    ::testing::Values(StatsCase{"NoFrames", {}, {0, 0, 0, 0, 0}},
                      StatsCase{"OneFrame", {16.5}, {1, 16.5, 16.5, 16.5, 16.5}},
                      StatsCase{"ThreeFrames", {30, 10, 20}, {3, 20, 30, 30, 30}},
                      StatsCase{"OneToAHundred", OneToHundred(), {100, 50, 90, 99, 100}},
                      StatsCase{"OneSpikeInTen",
                                {16, 16, 16, 16, 16, 16, 16, 16, 16, 250},
                                {10, 16, 16, 250, 250}}),
    [](const auto& info) { return std::string(info.param.name); });

// A clock the test moves by hand.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    void Advance(milliseconds by) { now += by; }
};

class LocalFrameTelemetryTest : public testing_support::EngineFixture {
protected:
    // The frame clock is read through `this` at each call, so later moves of `clock` are seen. The
    // calendar clock stands still at the epoch, which fixes the date of every report.
    std::unique_ptr<engine::LocalFrameTelemetry> Make(std::shared_ptr<engine::SavedData> data) {
        return std::make_unique<engine::LocalFrameTelemetry>(
            std::move(data), [this] { return clock.now; },
            [] { return std::chrono::system_clock::time_point{}; });
    }
    // Frames of `each` milliseconds.
    void Run(engine::LocalFrameTelemetry& telemetry, int frames, milliseconds each) {
        // The clock moves before the frame begins, so each frame ends a span of `each` since the
        // one before it.
        for (int i = 0; i < frames; ++i) {
            clock.Advance(each);
            telemetry.BeginFrame();
        }
    }
    int Reports() const {
        int n = 0;
        for (const auto& line : log.lines()) {
            // `rfind` with position 0 matches only at the start of the line.
            n += line.text.rfind("Frame timing of", 0) == 0;
        }
        return n;
    }

    FakeClock clock;
    // Shared with the telemetry, so a test can still read the rows after the telemetry is
    // destroyed.
    std::shared_ptr<engine::SavedData> data = engine::SavedData::Open(engine::SavedData::kInMemory);
};

// A frame's length is the time since the previous `BeginFrame`, so the first one after the start
// only sets the point to measure from. The 100 frames run earlier must not serve as that point.
TEST_F(LocalFrameTelemetryTest, NothingIsRecordedBeforeItStarts) {
    auto telemetry = Make(data);
    Run(*telemetry, 100, milliseconds(16));
    EXPECT_EQ(telemetry->framesSinceReport(), 0u);
    EXPECT_FALSE(telemetry->started());
    EXPECT_EQ(telemetry->Start(), engine::TelemetryStart::Started);
    EXPECT_EQ(telemetry->Start(), engine::TelemetryStart::AlreadyStarted);
    telemetry->BeginFrame();
    EXPECT_EQ(telemetry->framesSinceReport(), 0u)
        << "the first frame after the start has no length";
    Run(*telemetry, 3, milliseconds(16));
    EXPECT_EQ(telemetry->framesSinceReport(), 3u);
}

TEST_F(LocalFrameTelemetryTest, EveryMinuteTheLogAndTheTableGetAReport) {
    auto telemetry = Make(data);
    telemetry->Start();
    telemetry->BeginFrame();
    // 59.5 s of frames of 17 ms with one of 100 ms.
    Run(*telemetry, 3494, milliseconds(17));
    Run(*telemetry, 1, milliseconds(100));
    EXPECT_EQ(Reports(), 0);
    Run(*telemetry, 30, milliseconds(17));
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(telemetry->framesSinceReport(), 0u);
    std::vector<engine::TelemetryTable::Row> rows = engine::TelemetryTable(data).Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].stats.frames, 3525u);
    EXPECT_NEAR(rows[0].stats.p50, 17, 1e-9);
    // The slow frame is one of 3525. The p99 is the 3490th in sorted order, still 17 ms, so only
    // the worst value shows it.
    EXPECT_NEAR(rows[0].stats.p99, 17, 1e-9);
    EXPECT_NEAR(rows[0].stats.worst, 100, 1e-9);
    EXPECT_EQ(rows[0].date, "1970-01-01 00:00:00");
    EXPECT_TRUE(log.contains("worst 100.00 ms"));
}

TEST_F(LocalFrameTelemetryTest, QuittingReportsTheFramesSinceTheLastReport) {
    {
        auto telemetry = Make(data);
        telemetry->Start();
        // The first of the 11 frames has no length, which leaves 10 for the report made when the
        // block ends and destroys the telemetry.
        Run(*telemetry, 11, milliseconds(20));
    }
    EXPECT_EQ(Reports(), 1);
    ASSERT_EQ(engine::TelemetryTable(data).Rows().size(), 1u);
    EXPECT_EQ(engine::TelemetryTable(data).Rows()[0].stats.frames, 10u);
    { auto idle = Make(data); }
    EXPECT_EQ(Reports(), 1) << "no frames, no report";
}

// Null saved data is allowed: the report on destruction must still reach the log.
TEST_F(LocalFrameTelemetryTest, WithoutSavedDataOnlyTheLogHearsIt) {
    {
        auto telemetry = Make(nullptr);
        telemetry->Start();
        Run(*telemetry, 5, milliseconds(16));
    }
    EXPECT_EQ(Reports(), 1);
}

// The engine takes ownership, and `Current` then returns this very object. The test never calls
// `BeginFrame` itself, so the count shows that the engine does: the first frame sets the starting
// point and the second is counted.
TEST_F(LocalFrameTelemetryTest, TheEnginesTelemetryIsTheOneGiven) {
    auto& mine = engine.AddSystem(Make(data));
    EXPECT_EQ(&engine::FrameTelemetry::Current(), &mine);
    engine::FrameTelemetry::Current().Start();
    clock.Advance(milliseconds(16));
    Frames(1);
    clock.Advance(milliseconds(16));
    Frames(1);
    EXPECT_EQ(mine.framesSinceReport(), 1u);
}

}  // namespace
