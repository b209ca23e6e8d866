// The level of play from the command line: it is the player's choice from then on, the game's
// summary and its leaderboard entry name it, and its replay plays it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Program.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/replay/ReplayReader.h"
#include "engine/platform/replay/ReplayWriter.h"

namespace {

using testing_support::JsonNumber;
using testing_support::JsonWord;
using testing_support::RunProgram;

class DifficultyProgramTest : public testing::Test {
protected:
    std::string File(const std::string& name) const { return folder.File(name); }
    // The callers append this directly to their last option, so the text has to bring its own
    // leading space. Runs that are given the same folder share the saved level and the scores.
    std::string Data() const { return testing_support::DataDirOption(folder.path() / "data"); }

    platform_test::TempFolder folder;
};

TEST_F(DifficultyProgramTest, AGameIsNormalUnlessALevelIsChosen) {
    auto run = RunProgram("--headless --scene 2 --seed 4 --autopilot --seconds 5 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(JsonWord(run.out, "difficulty"), "normal");
}

TEST_F(DifficultyProgramTest, TheChosenLevelIsKeptAndItsGameReplaysToTheSameEnd) {
    // The game runs until it is lost, with 900 seconds as the upper limit, and is recorded while
    // its level is saved in the test's data folder.
    auto hard = RunProgram(
        "--headless --scene 2 --seed 9 --seconds 900 --until-game-over --summary"
        " --difficulty hard --record " +
        File("hard.llr") + Data());
    ASSERT_EQ(hard.exitCode, 0) << hard.err;
    EXPECT_EQ(JsonWord(hard.out, "difficulty"), "hard");
    // Without the option, the next run plays the level that was chosen.
    auto next = RunProgram("--headless --scene 2 --seed 9 --seconds 2 --summary" + Data());
    // The two runs are separate processes with only the data folder in common, so "hard" has to
    // have been read back from it.
    EXPECT_EQ(JsonWord(next.out, "difficulty"), "hard");

    // Neither a level nor the test's data folder is passed, so the level reported here has to come
    // with the recording.
    auto replayed = RunProgram("--headless --summary --replay " + File("hard.llr"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(JsonWord(replayed.out, "difficulty"), "hard");
    // Each number is compared with the recorded run's own summary rather than a fixed value, so
    // retuning the game does not break the test.
    for (const char* fact : {"score", "aliensKilled", "shipHits", "wavesSpawned", "gameSeconds"}) {
        EXPECT_EQ(JsonNumber(replayed.out, fact), JsonNumber(hard.out, fact)) << fact;
    }
}

TEST_F(DifficultyProgramTest, AGameCountsOnTheLeaderboardOfItsLevel) {
    // The game has to reach its end to count, hence --until-game-over. It also leaves easy as the
    // saved level, which the first --watch below depends on.
    ASSERT_EQ(RunProgram("--headless --scene 2 --seed 5 --seconds 900 --until-game-over"
                         " --difficulty easy" +
                         Data())
                  .exitCode,
              0);
    auto scores = RunProgram("--scores" + Data());
    ASSERT_EQ(scores.exitCode, 0) << scores.err;
    // Both boards are checked: the game has to be on easy's and must not be counted on normal's as
    // well.
    EXPECT_NE(scores.out.find("1 scores at the easy level"), std::string::npos) << scores.out;
    EXPECT_NE(scores.out.find("0 scores at the normal level"), std::string::npos) << scores.out;
    // The place watched is on the board of the level chosen last: Easy's first game.
    EXPECT_EQ(RunProgram("--headless --watch 1" + Data()).exitCode, 0);
    // One second is too short to end the game, so this run changes the saved level to normal
    // without adding a score. The next --watch 1 then finds no first place and exits with 2.
    ASSERT_EQ(RunProgram("--headless --scene 2 --seconds 1 --difficulty normal" + Data()).exitCode,
              0);
    EXPECT_EQ(RunProgram("--headless --watch 1" + Data()).exitCode, 2)
        << "Normal's board keeps no game";
    EXPECT_EQ(RunProgram("--headless --watch 1 --difficulty easy" + Data()).exitCode, 0)
        << "the level asked for names the board";
}

// The replay in `from` again in `to`, its header's switches passed through `edit`.
template <class Edit>
void Rewrite(const std::string& from, const std::string& to, Edit edit) {
    // The ASSERTs below return from Rewrite alone, not from the test that called it. If one fails,
    // `to` is not written properly and the caller still goes on to play it.
    std::ifstream file(from, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    auto replay = engine::ReplayReader::Read(bytes.str());
    ASSERT_TRUE(replay.ok()) << replay.error;
    // The edit has to come before the writer is made, since the writer is given the header at
    // construction. The frames are then added unchanged and in order.
    edit(replay.header.switches);
    engine::ReplayWriter writer(replay.header);
    for (const auto& frame : replay.frames) {
        writer.Add(frame);
    }
    std::string error;
    ASSERT_TRUE(writer.WriteTo(to, error)) << error;
}

TEST_F(DifficultyProgramTest, ReplaysFromBeforeTheLevelsStillPlayAndOtherLevelTuningIsRefused) {
    auto recorded = RunProgram(
        "--headless --scene 2 --seed 6 --autopilot --seconds 20 --summary"
        " --record " +
        File("game.llr"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // Matches by prefix, because the value after the equals sign depends on the tuning the game
    // was recorded with.
    auto isLevelTuning = [](const std::string& on) { return on.starts_with("level-tuning="); };
    Rewrite(File("game.llr"), File("old.llr"), [&](std::vector<std::string>& switches) {
        // Exactly one such switch must be there. With none, the erase would do nothing and the
        // test would pass without having tried an older replay.
        ASSERT_EQ(std::count_if(switches.begin(), switches.end(), isLevelTuning), 1);
        std::erase_if(switches, isLevelTuning);
    });
    auto old = RunProgram("--headless --summary --replay " + File("old.llr"));
    ASSERT_EQ(old.exitCode, 0) << old.err;
    // The score and the frame count must equal those of the original run, so leaving the switch
    // out may not change how the game plays.
    EXPECT_EQ(JsonNumber(old.out, "score"), JsonNumber(recorded.out, "score"));
    EXPECT_EQ(JsonNumber(old.out, "frames"), JsonNumber(recorded.out, "frames"));

    Rewrite(File("game.llr"), File("retuned.llr"), [&](std::vector<std::string>& switches) {
        // The switch stays and only its value changes. A replay without the switch plays, as
        // above, while one that names another tuning is refused with exit code 2.
        std::replace_if(switches.begin(), switches.end(), isLevelTuning,
                        std::string("level-tuning=0000000000000000"));
    });
    auto retuned = RunProgram("--headless --replay " + File("retuned.llr"));
    EXPECT_EQ(retuned.exitCode, 2);
    EXPECT_NE(retuned.err.find("levels of play"), std::string::npos) << retuned.err;
}

TEST_F(DifficultyProgramTest, ALevelTheGameDoesNotHaveIsRefused) {
    auto run = RunProgram("--headless --scene 2 --seconds 1 --difficulty extreme");
    // Exit code 2 is also what the refused replay and the empty leaderboard place give, so the
    // message is checked for the option at fault.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--difficulty"), std::string::npos) << run.err;
}

}  // namespace
