// The tutorial as the program runs it: the autopilot pages through it, headless and in a window,
// and the summary tells the pages shown and the power-ups caught.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/platform/TempFolder.h"

namespace {

using testing_support::JsonNumber;
using testing_support::JsonSize;
using testing_support::JsonWord;
using testing_support::RunProgram;

constexpr const char* kNinetySecondsOfTutorial =
    "--scene 1 --seed 5 --autopilot --seconds 90 --summary";

// Forward through the controls and the power-ups to the skill events, back once to the
// power-ups, and from there to the menu.
void ExpectTheWholeTour(const testing_support::ProgramRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> tour = {"ControlsPage", "PowerupsPage", "SkillshotsPage",
                                           "PowerupsPage"};
    ASSERT_EQ(JsonSize(run.out, "pagesShown"), tour.size()) << run.out;
    for (std::size_t i = 0; i < tour.size(); ++i) {
        EXPECT_EQ(JsonWord(run.out, "pagesShown/" + std::to_string(i)), tour[i]);
    }
    EXPECT_GE(JsonNumber(run.out, "powerupsCollectedByKind/1 Up").value_or(0), 1);
    EXPECT_GE(JsonNumber(run.out, "powerupsCollectedByKind/Rapid Fire").value_or(0), 1);
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0);
    EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("exception:"), std::string::npos) << run.err;
}

TEST(TutorialProgram, NinetySecondsHeadlessShowEveryPageWithoutAnError) {
    auto run = RunProgram(std::string("--headless ") + kNinetySecondsOfTutorial);
    ExpectTheWholeTour(run);
    EXPECT_EQ(JsonNumber(run.out, "frames"), 90 * 60);
    EXPECT_NEAR(JsonNumber(run.out, "gameSeconds").value_or(0), 90, 0.1);
}

TEST(TutorialProgram, NinetySecondsInAWindowShowEveryPageWithoutAnError) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; ./test runs the suite under xvfb-run";
    }
    platform_test::TempFolder folder;
    auto run = RunProgram(std::string(kNinetySecondsOfTutorial) + " --window 1280x720" +
                              testing_support::DataDirOption(folder.path()),
                          "SDL_AUDIODRIVER=dummy");
    ExpectTheWholeTour(run);
    EXPECT_GE(JsonNumber(run.out, "gameSeconds").value_or(0), 89);
}

}  // namespace
