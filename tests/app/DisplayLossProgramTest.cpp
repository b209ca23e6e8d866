/*
 * Runs the real game in a window on a private X server, takes the display away while it plays, and
 * checks that it still ends in order. Each case supplies a shell command that causes the loss, and
 * one test body runs for them all. The evidence is the exit code, the error text, the summary and
 * the database the game leaves behind, which is opened only after the run is over.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/OwnDisplay.h"
#include "app/Program.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/SavedData.h"

namespace {

struct LossCase {
    const char* name;
    // Run with the display in $d and the X server's process in $x.
    const char* loss;
};

class DisplayLossTest : public testing::TestWithParam<LossCase> {
protected:
    std::string File(const std::string& name) const { return folder.File(name); }

    platform_test::TempFolder folder;
};

// The game runs on an X server of its own, which then goes away under it.
TEST_P(DisplayLossTest, TheGameStopsInOrderWithItsSummaryAndSaysWhy) {
    if (!testing_support::OwnDisplayPossible()) {
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps)";
    }
    // The two seconds of sleep let the game play some frames before the loss. Music=1 is set so
    // there is a known preference to look for afterwards.
    auto run = testing_support::RunOnOwnDisplay(
        "--scene 2 --seed 3 --autopilot --seconds 60 --summary --pref Music=1 --data-dir " +
            File("data"),
        std::string("sleep 2; ") + GetParam().loss, folder.path() / "display");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("Last Line lost its display"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("XIO"), std::string::npos) << run.err;
    auto frames = testing_support::JsonNumber(run.out, "frames");
    ASSERT_TRUE(frames.has_value()) << run.out;
    EXPECT_GT(*frames, 30);
    // A full run would be 60 seconds at 60 frames, or 3600. Fewer than that, but more than 30,
    // means the game was under way and was cut short.
    EXPECT_LT(*frames, 60 * 60);
    auto saved = engine::SavedData::Open(File("data/lastline.db"));
    // An empty set-aside path means the database was opened as it stood, and the preference shows
    // its contents survived.
    EXPECT_TRUE(saved->setAsidePath().empty());
    EXPECT_EQ(engine::LocalPreferences(saved).GetInt("Music"), 1);
}

INSTANTIATE_TEST_SUITE_P(Losses, DisplayLossTest,
                         testing::Values(LossCase{"TheClientKilled",
                                                  "xdotool search --name 'Last Line' windowkill"},
                                         LossCase{"TheServerGone", "kill $x"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
