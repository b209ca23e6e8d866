#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Program.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/SavedData.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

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
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps)";
    }
    std::string script =
        "cd " + folder.path().string() +
        " && { Xvfb -displayfd 9 -screen 0 1280x720x24 9>display 2>/dev/null & "
        "x=$!; for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done; "
        "d=:$(cat display); DISPLAY=$d " LASTLINE_BINARY
        " --scene 2 --seed 3 --autopilot --seconds 60 --summary --data-dir data "
        "--pref Music=1 >out 2>err & g=$!; "
        "DISPLAY=$d xdotool search --sync --name 'Last Line' >/dev/null; sleep 2; " +
        std::string(GetParam().loss) + "; wait $g; echo $? >rc; kill $x 2>/dev/null; wait; }";
    std::ofstream(File("run.sh")) << script << "\n";
    ASSERT_EQ(std::system(("bash " + File("run.sh") + " </dev/null").c_str()), 0);
    EXPECT_EQ(ReadAll(File("rc")), "1\n");
    std::string err = ReadAll(File("err"));
    EXPECT_NE(err.find("Last Line lost its display"), std::string::npos) << err;
    EXPECT_EQ(err.find("XIO"), std::string::npos) << err;
    std::string out = ReadAll(File("out"));
    auto frames = testing_support::JsonNumber(out, "frames");
    ASSERT_TRUE(frames.has_value()) << out;
    EXPECT_GT(*frames, 30);
    EXPECT_LT(*frames, 60 * 60);
    auto saved = engine::SavedData::Open(File("data/lastline.db"));
    EXPECT_TRUE(saved->setAsidePath().empty());
    EXPECT_EQ(engine::LocalPreferences(saved).GetInt("Music"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Losses, DisplayLossTest,
    testing::Values(LossCase{"TheClientKilled",
                             "DISPLAY=$d xdotool search --name \"Last Line\" windowkill"},
                    LossCase{"TheServerGone", "kill $x"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
