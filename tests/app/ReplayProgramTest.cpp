/*
 * Checks that a recorded game, played again from its file, ends as the original did. The tests
 * share one pattern: run a game with --record, or let the saved data keep it, run the program
 * again from that replay, and compare the summaries. The strictest test also compares object
 * positions frame by frame, while two others cross between a window and a headless run. Those two
 * need a display of their own with simulated mouse and keys, and are skipped where that is not
 * possible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/OwnDisplay.h"
#include "app/Program.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/replay/ReplayReader.h"
#include "support/CaseName.h"

namespace {

using testing_support::JsonNumber;
using testing_support::RunProgram;

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The last line of standard output: the summary.
std::string Summary(const testing_support::ProgramRun& run) {
    // Trailing newlines are removed first, since otherwise the last line found would be empty:
    // "a\nb\n" becomes "a\nb" and gives "b". With no newline left, rfind returns npos, and npos +
    // 1 wraps to 0, so a single line is returned whole.
    std::string out = run.out;
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out.substr(out.rfind('\n') + 1);
}

// GoogleTest builds a new fixture object for each test, so each has a temporary folder of its own
// and names like game.llr can be reused without clashing.
class ReplayProgramTest : public testing::Test {
protected:
    std::string File(const std::string& name) const { return folder.File(name); }

    platform_test::TempFolder folder;
};

struct SeedCase {
    const char* name;
    int seed;
};

class DeterminismTest : public ReplayProgramTest, public testing::WithParamInterface<SeedCase> {};

// Two minutes of autopilot play, recorded; the replay puts every object where it stood in every
// frame, and so does a second game of the same seed.
TEST_P(DeterminismTest, AReplayAndASecondGameOfTheSeedMatchTheGameFrameForFrame) {
    // Shared by the recorded game and the second one, so that these two runs differ only in what
    // they write. The replay below is not given this text: scene, seed and length have to come
    // from its file.
    std::string game = " --headless --scene 2 --autopilot --seconds 120 --summary --seed " +
                       std::to_string(GetParam().seed);
    auto recorded = RunProgram(game + " --record " + File("game.llr") + " --trace-positions " +
                               File("recorded.txt"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    auto replayed = RunProgram("--headless --summary --replay " + File("game.llr") +
                               " --trace-positions " + File("replayed.txt"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    auto again = RunProgram(game + " --trace-positions " + File("again.txt"));
    ASSERT_EQ(again.exitCode, 0) << again.err;

    std::string trace = ReadAll(File("recorded.txt"));
    // One line per frame, 120 seconds at 60 frames. This count also guards the comparisons below,
    // because ReadAll gives an empty text for a file it cannot read and two empty traces would be
    // equal.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 7200);
    // Compared inside EXPECT_TRUE, so a mismatch prints the short message and not two traces of
    // 7200 lines.
    EXPECT_TRUE(ReadAll(File("replayed.txt")) == trace) << "the replay parted from the game";
    EXPECT_TRUE(ReadAll(File("again.txt")) == trace) << "the same seed played another game";
    EXPECT_EQ(Summary(replayed), Summary(recorded));
    EXPECT_EQ(Summary(again), Summary(recorded));
    EXPECT_GT(JsonNumber(recorded.out, "aliensKilled").value_or(0), 0);
    // 20,000 bytes for 7200 frames is under 3 bytes a frame, so the recording cannot be storing
    // positions or a full input record for each frame.
    EXPECT_LT(std::filesystem::file_size(File("game.llr")), 20'000u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeterminismTest,
                         testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed7", 7},
                                         SeedCase{"Seed42", 42}, SeedCase{"Seed1001", 1001},
                                         SeedCase{"Seed65535", 65535}),
                         testing_support::CaseName{});

TEST_F(ReplayProgramTest, AGameWithoutASeedIsGivenOneThatTheReplayPlaysAgain) {
    auto recorded = RunProgram("--headless --scene 2 --autopilot --seconds 30 --summary --record " +
                               File("game.llr"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    auto replayed = RunProgram("--headless --summary --replay " + File("game.llr"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // The summary must name the seed that was chosen, or a player could not start the same game
    // again by hand.
    EXPECT_TRUE(JsonNumber(recorded.out, "seed").has_value()) << recorded.out;
    EXPECT_EQ(Summary(replayed), Summary(recorded));
}

// From the menu through two whole games, the menu pilot pressing the keys between them.
TEST_F(ReplayProgramTest, GamesPlayedThroughTheMenuReplayGameForGame) {
    auto recorded = RunProgram(
        "--headless --seed 8 --autopilot-idle --games 2 --summary --record " + File("games.llr"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    auto replayed = RunProgram("--headless --summary --replay " + File("games.llr"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // One summary line per game, so --games 2 gives two newlines. The whole output is compared
    // next, as Summary would look at the second game only.
    EXPECT_EQ(std::count(recorded.out.begin(), recorded.out.end(), '\n'), 2) << recorded.out;
    EXPECT_EQ(replayed.out, recorded.out);
}

TEST_F(ReplayProgramTest, AReplayStopsEarlierWhenAskedTo) {
    ASSERT_EQ(RunProgram("--headless --scene 2 --seed 3 --autopilot --seconds 20 --record " +
                         File("game.llr"))
                  .exitCode,
              0);
    // The recording lasts 20 seconds, far more than 100 frames, so the replay ends because of
    // --frames and not because its input ran out.
    auto replayed = RunProgram("--headless --summary --frames 100 --replay " + File("game.llr"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(JsonNumber(replayed.out, "frames"), 100);
}

// The best games keep their replays, and watching one plays that game again to its end.
TEST_F(ReplayProgramTest, AKeptGameIsWatchedToTheSameEnd) {
    std::string data = testing_support::DataDirOption(folder.path() / "data");
    // There is no --record here: the replay watched below has to come from what the game itself
    // left in the data folder.
    auto played = RunProgram(
        "--headless --scene 2 --seed 5 --seconds 900 --summary --until-game-over" + data);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(testing_support::JsonWord(played.out, "gameOver"), "true");
    auto watched = RunProgram("--headless --summary --watch 1" + data);
    ASSERT_EQ(watched.exitCode, 0) << watched.err;
    for (const char* fact : {"score", "aliensKilled", "shotsFired", "shipHits", "wavesSpawned"}) {
        EXPECT_EQ(JsonNumber(watched.out, fact), JsonNumber(played.out, fact)) << fact;
    }
    EXPECT_EQ(testing_support::JsonWord(watched.out, "gameOverCause"),
              testing_support::JsonWord(played.out, "gameOverCause"));
    // The data folder has seen one finished game, so there is no second place to watch, and the
    // program answers with exit code 2.
    EXPECT_EQ(RunProgram("--headless --watch 2" + data).exitCode, 2) << "one game, one replay";
}

// The window of a replay only shows: what the player does there changes nothing.
TEST_F(ReplayProgramTest, AHeadlessGameReplaysInAWindowToTheSameEnd) {
    if (!testing_support::OwnDisplayPossible()) {
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps)";
    }
    auto played =
        RunProgram("--headless --scene 2 --seed 21 --autopilot --seconds 5 --summary --record " +
                   File("game.llr"));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    // While the replay runs, xdotool clicks in its window and presses the arrow and space keys. If
    // that input reached the game, the summary would differ from the headless one.
    auto replayed = testing_support::RunOnOwnDisplay(
        "--summary --replay " + File("game.llr") +
            testing_support::DataDirOption(folder.path() / "data"),
        "sleep 1; xdotool search --sync --name 'Last Line' windowfocus --sync mousemove --window %1 "
        "100 600 click 1 key Left Left space >/dev/null 2>&1",
        folder.path() / "display");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Summary(replayed), Summary(played));
}

// A player's game in a window on a display of its own: uneven frame times, the mouse steering
// by touch and keys pressed. Replayed without a window it ends the same.
TEST_F(ReplayProgramTest, AGamePlayedInAWindowReplaysHeadlessToTheSameEnd) {
    if (!testing_support::OwnDisplayPossible()) {
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps)";
    }
    // The player, through xdotool: a drag to the left, a tap on the right, keys.
    auto played = testing_support::RunOnOwnDisplay(
        "--scene 2 --seed 9 --seconds 8 --summary --window 1280x720 --record " +
            File("window.llr") + testing_support::DataDirOption(folder.path() / "data"),
        "sleep 1; xdotool search --sync --name 'Last Line' windowfocus --sync "
        "mousemove --window %1 300 600 mousedown 1 sleep 0.5 mousemove --window %1 200 600 "
        "sleep 0.5 mouseup 1 sleep 0.3 mousemove --window %1 1100 600 click 1 "
        "key --delay 200 Left Right space Left >/dev/null 2>&1",
        folder.path() / "display");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    auto replayed = RunProgram("--headless --summary --replay " + File("window.llr"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Summary(replayed), Summary(played));
    // The tolerance is wide, as frames timed by a real window need not add up to exactly 8
    // seconds.
    EXPECT_NEAR(JsonNumber(played.out, "gameSeconds").value_or(0), 8, 0.5);
    // The game had a player and uneven frames.
    auto replay = engine::ReplayReader::Read(ReadAll(File("window.llr")));
    ASSERT_TRUE(replay.ok()) << replay.error;
    bool touched = false;
    bool pressed = false;
    // Start values that any frame shorter than a second replaces. If all frames took 0.016
    // seconds, both would end at 0.016 and the strict comparison below would fail; with no frames
    // at all, 1 < 0 fails too.
    float shortest = 1;
    float longest = 0;
    for (const auto& frame : replay.frames) {
        touched = touched || !frame.input.touches.empty();
        pressed = pressed || !frame.input.pressed.empty();
        shortest = std::min(shortest, frame.delta);
        longest = std::max(longest, frame.delta);
    }
    EXPECT_TRUE(touched);
    EXPECT_TRUE(pressed);
    EXPECT_LT(shortest, longest);
}

}  // namespace
