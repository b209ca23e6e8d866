/*
 * Runs the built program end to end, mostly without a window, and checks its exit code, its
 * standard error and the JSON summary it prints. Games are played from fixed seeds, so the tests
 * can ask for a minimum of waves, kills, power-ups or meteors. Summary lookups return an optional:
 * an empty one is unequal to any number, and fallbacks such as 0 for a minimum of 1 lie outside
 * the bound, so a missing key fails the test as well. The last test needs a display and counts
 * bright pixels in a screenshot.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/Program.h"
#include "content/Tuning.h"
#include "engine/platform/TempFolder.h"
#include "game/Services/GPGSIds.h"

namespace {

using testing_support::DataDirOption;
using testing_support::JsonNumber;
using testing_support::JsonSize;
using testing_support::JsonWord;
using testing_support::RunProgram;

const char* kTwoMinutesOfAutopilot =
    "--headless --scene 2 --seed 11 --autopilot --seconds 120 --summary";

TEST(Program, TwoMinutesOfAutopilotPlayAGame) {
    auto run = RunProgram(kTwoMinutesOfAutopilot);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(JsonNumber(run.out, "seed"), 11);
    // A headless run steps 60 frames for each game second: 120 * 60 = 7200.
    EXPECT_EQ(JsonNumber(run.out, "frames"), 7200);
    EXPECT_NEAR(JsonNumber(run.out, "gameSeconds").value_or(0), 120, 0.05);
    EXPECT_GT(JsonNumber(run.out, "aliensKilled").value_or(0), 0);
    double waves = JsonNumber(run.out, "wavesSpawned").value_or(0);
    EXPECT_GE(waves, 2);
    // One start time per wave, the first at the scene's start.
    EXPECT_EQ(JsonSize(run.out, "waveStartSeconds"), static_cast<std::size_t>(waves));
    // The fallback is -1 because 0 is the expected value here: a missing entry must fall outside
    // the tolerance of 0.05.
    EXPECT_NEAR(JsonNumber(run.out, "waveStartSeconds/0").value_or(-1), 0, 0.05);
    EXPECT_GT(JsonNumber(run.out, "waveStartSeconds/1").value_or(0), 0);
    EXPECT_GT(JsonNumber(run.out, "shotsFired").value_or(0), 0);
    EXPECT_GT(JsonNumber(run.out, "enemyShotsFired").value_or(0), 0);
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0) << run.err;
}

TEST(Program, TheSameSeedPlaysTheSameGame) {
    auto first = RunProgram(kTwoMinutesOfAutopilot);
    auto second = RunProgram(kTwoMinutesOfAutopilot);
    ASSERT_EQ(first.exitCode, 0);
    // Compares the whole standard output, so one differing count or time anywhere in the summary
    // fails the test.
    EXPECT_EQ(first.out, second.out);
}

// The log's error and exception lines, which a sound run never writes.
bool HasErrorLines(const std::string& err) {
    return err.find("error:") != std::string::npos || err.find("exception:") != std::string::npos;
}

TEST(Program, FiveMinutesOfAutopilotCatchPowerupsAndMeetTheBonusAlien) {
    auto run = RunProgram("--headless --scene 2 --seed 11 --autopilot --seconds 300 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(JsonNumber(run.out, "powerupsDropped").value_or(0), 1);
    EXPECT_GE(JsonNumber(run.out, "powerupsCollected").value_or(0), 1);
    EXPECT_GE(JsonNumber(run.out, "bonusAliensSpawned").value_or(0), 1);
    // Rapid fire caught at least once shortens the reload from where it starts.
    EXPECT_LT(JsonNumber(run.out, "shipReloadSeconds").value_or(1),
              content::tuning::kReloadSeconds);
    // Every catch counts towards the collector's achievement, sent when the run quits.
    EXPECT_EQ(
        JsonNumber(run.out, std::string("achievementIncrements/") + GPGSIds::achievement_collector),
        JsonNumber(run.out, "powerupsCollected"))
        << run.out;
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0) << run.err;
    EXPECT_FALSE(HasErrorLines(run.err)) << run.err;
}

TEST(Program, AShipKeptStillDrawsMeteorsWithinAMinute) {
    // No shot, kill or wave count is checked here: the idle pilot is used for what happens to a
    // ship that stays in place.
    auto run = RunProgram("--headless --scene 2 --seed 5 --autopilot-idle --seconds 60 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(JsonNumber(run.out, "meteorsFallen").value_or(0), 1);
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0) << run.err;
    EXPECT_FALSE(HasErrorLines(run.err)) << run.err;
}

TEST(Program, AStillShipLosesToTheInvasionAndCanStopThere) {
    auto run =
        RunProgram("--headless --scene 2 --seed 5 --seconds 900 --summary --until-game-over");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(JsonWord(run.out, "gameOver"), "true");
    // The time limit is 900 seconds, so ending before 899 shows that --until-game-over stopped the
    // run and not the limit. A missing value falls back to 900 and fails.
    EXPECT_LT(JsonNumber(run.out, "gameSeconds").value_or(900), 899);
    std::string cause = JsonWord(run.out, "gameOverCause").value_or("");
    EXPECT_TRUE(cause == "invasion" || cause == "ship") << cause;
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0) << run.err;
}

// The marching formation outpaces even a ship that dodges every shot, within twenty waves: a
// game left to the autopilot ends by itself.
TEST(Program, AnAutopilotGameIsOverWithinTwentyWaves) {
    auto run = RunProgram(
        "--headless --scene 2 --seed 11 --autopilot --seconds 1200 --summary --until-game-over");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(JsonWord(run.out, "gameOver"), "true") << run.out;
    // A missing count falls back to 99, above the limit of 20.
    EXPECT_LE(JsonNumber(run.out, "wavesSpawned").value_or(99), 20) << run.out;
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0) << run.err;
}

// Also when the run would wait for a game over that can never come.
TEST(Program, WithoutAPlayableWaveItSaysSoOnceAndExitsWithTwo) {
    platform_test::TempFolder folder;
    std::string onlyBad = folder.File("waves.txt");
    // The first line has a letter where its third value stands; the second holds a terminal escape
    // sequence and a bell byte. Neither gives a playable wave, and the escape byte lets the test
    // see whether file content is echoed unfiltered to the log.
    std::ofstream(onlyBad, std::ios::binary) << "0,1,x\n\x1b[2J\x07\n";
    for (const std::string& waves : {folder.File("missing.txt"), onlyBad}) {
        auto run = RunProgram("--headless --scene 2 --until-game-over --waves " + waves +
                              DataDirOption(folder.path()));
        EXPECT_EQ(run.exitCode, 2) << waves << "\n" << run.err;
        std::size_t cannotStart = 0;
        // Counts every occurrence by searching again from one character past the last hit; find
        // returns npos once none is left, which ends the loop. A count of 2 would mean the message
        // was repeated, for example once per attempt to start.
        for (std::size_t at = run.err.find("cannot start"); at != std::string::npos;
             at = run.err.find("cannot start", at + 1)) {
            ++cannotStart;
        }
        EXPECT_EQ(cannotStart, 1u) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "raw bytes of the file";
    }
}

TEST(Program, CommandLineMistakesAreRefused) {
    EXPECT_EQ(RunProgram("--help").exitCode, 0);
    // One mistake per run: an unknown option, a malformed window size, a scene number out of
    // range, a negative frame count and a seed that is no number. Each must give a non-zero exit
    // code and some text on standard error.
    for (const char* arguments :
         {"--no-such-option", "--headless --window 12x", "--headless --scene 7",
          "--headless --frames -3", "--headless --seed x"}) {
        auto run = RunProgram(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

TEST(Program, WithoutADisplayItNamesTheHeadlessOption) {
    platform_test::TempFolder folder;
    // env -u removes both display variables for this run alone, and the x11 driver is forced so
    // that SDL cannot fall back to a driver that needs no display. The error text must then point
    // the user to --headless.
    auto run = RunProgram("--frames 5" + DataDirOption(folder.path()),
                          "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

// Counts the pixels in a band of rows that are clearly not the black background.
int LitPixels(SDL_Surface* image, int fromRow, int toRow) {
    int lit = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image->w; ++x) {
            Uint32 pixel = 0;
            // Rows are pitch bytes apart, which can be more than width times pixel size because of
            // padding. Copying BytesPerPixel bytes into a zeroed Uint32 handles images of 3 and of
            // 4 bytes per pixel without reading past the last pixel.
            std::memcpy(&pixel,
                        static_cast<Uint8*>(image->pixels) + y * image->pitch +
                            x * image->format->BytesPerPixel,
                        image->format->BytesPerPixel);
            Uint8 r, g, b;
            SDL_GetRGB(pixel, image->format, &r, &g, &b);
            // The sum of the channels runs from 0 to 765. A dark grey of (40, 40, 40) gives
            // exactly 120 and is not counted, while (41, 40, 40) is.
            lit += (r + g + b) > 120;
        }
    }
    return lit;
}

TEST(Program, AWindowShowsTheShipAndTheAliens) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; ./test runs the suite under xvfb-run";
    }
    platform_test::TempFolder folder;
    std::string prefix = folder.File("shot-");
    // The screenshot is taken at second 4 of 5, so the run is still going when it is due. The
    // dummy audio driver lets the game start on a machine without a sound device.
    auto run = RunProgram(
        "--scene 2 --seed 3 --autopilot --seconds 5 --window 1280x720 --screenshot-at 4 "
        "--screenshot-prefix " +
            prefix + DataDirOption(folder.path()),
        "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The program adds the second and the extension to the prefix, so --screenshot-at 4 gives
    // "shot-4s.png".
    std::string shot = prefix + "4s.png";
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    // SDL asks for a surface to be locked before its pixels are read directly, and LitPixels
    // relies on its caller for that.
    SDL_LockSurface(image);
    // The formation fills the upper third; the ship stands near the bottom edge.
    EXPECT_GT(LitPixels(image, 40, 280), 2000);
    // Rows 630 to 699 of the 720; the end row is not included.
    EXPECT_GT(LitPixels(image, 630, 700), 200);
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
}

}  // namespace
