/*
 * Checks what the program keeps between runs: preferences, scores, achievements and the database
 * file that holds them. Most tests point the program at a temporary folder, run it to its end, and
 * then open the same database through the engine's own classes or list it with a second run.
 * Others damage the database, block the folder or redirect the home folder, to see that the game
 * still starts and where it writes. The last group takes screenshots of the score and achievement
 * views and needs a display.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Program.h"
#include "content/ServiceCatalog.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/SavedData.h"
#include "game/Services/GPGSIds.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

class SavedDataProgramTest : public ::testing::Test {
protected:
    // The option already starts with a space, so tests append it directly to their arguments.
    std::string DataDir() const { return testing_support::DataDirOption(folder.path()); }
    std::string Database() const { return folder.File("lastline.db"); }

    platform_test::TempFolder folder;
};

TEST_F(SavedDataProgramTest, PreferencesGivenOnTheCommandLineAreSavedBeforeTheGame) {
    // Music is given twice with different values, and the later one must win. Sound checks that a
    // negative number is accepted.
    auto run = RunProgram(
        "--headless --frames 3 --pref Music=1 --pref GooglePlay=1 --pref "
        "Music=0 --pref Sound=-7" +
        DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    engine::LocalPreferences preferences(engine::SavedData::Open(Database()));
    // The fallback of 5 tells a stored 0 apart from a key that was not saved.
    EXPECT_EQ(preferences.GetInt("Music", 5), 0);
    EXPECT_EQ(preferences.GetInt("GooglePlay"), 1);
    EXPECT_EQ(preferences.GetInt("Sound"), -7);
}

TEST_F(SavedDataProgramTest, PreferencesThatAreNotKeyEqualsWholeNumberAreRefused) {
    // No value, no key, an empty value, a fraction, a word, a number too large for a 32-bit int,
    // and a space before the digit. The last one carries its own single quotes, so the shell
    // passes it on as one argument.
    for (const char* bad :
         {"Music", "=1", "Music=", "Music=1.5", "Music=on", "Music=99999999999", "'Music= 1'"}) {
        auto run = RunProgram(std::string("--headless --frames 3 --pref ") + bad + DataDir());
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("--pref"), std::string::npos) << bad << ": " << run.err;
    }
}

TEST_F(SavedDataProgramTest, ScoresAndAchievementsArePrintedFromTheSavedData) {
    {
        // The inner block ends the life of these services before the program opens the same
        // database.
        engine::LocalGameServices services(engine::SavedData::Open(Database()),
                                           content::GameServiceCatalog());
        // These details return in the listing row expected below: seed 42, wave 4, and 125 seconds
        // shown as 2:05 (2 * 60 + 5). The score of 12345 is shown as 12,345.
        services.SetScoreDetails({42, 4, 125.0});
        services.ReportScore(12345, GPGSIds::leaderboard_leaderboard);
        services.IncrementAchievement(GPGSIds::achievement_alien_destroyer, 250);
    }
    auto run = RunProgram("--scores --achievements" + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const auto& a : content::GameServiceCatalog().achievements) {
        EXPECT_NE(run.out.find("\"" + a.name + "\""), std::string::npos) << a.name;
    }
    for (const char* expected :
         {"Defenders of the Line", "1 scores", "12,345      4     2:05                    42",
          "[x] \"Holding the Line\"", "100 / 100, unlocked", "Latest game: 12,345 #1 of 1",
          "1 of 6 unlocked"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << " in\n" << run.out;
    }
}

// An invasion announces the game's end on every frame an alien descends below the line; each
// announcement reports the score again, even in the frames before the run stops.
TEST_F(SavedDataProgramTest, AGameThatEndsAgainAndAgainIsOneEntryOfTheLeaderboard) {
    // The formation marches on behind the game over and reaches the line, which ends the game
    // again at every step it takes below it.
    auto game = RunProgram("--headless --scene 2 --seed 5 --seconds 600 --summary" + DataDir());
    ASSERT_EQ(game.exitCode, 0) << game.err;
    ASSERT_EQ(testing_support::JsonWord(game.out, "gameOver"), "true") << game.out;
    auto scores = RunProgram("--scores" + DataDir());
    ASSERT_EQ(scores.exitCode, 0) << scores.err;
    // The "): " in front ties the match to the start of the count, so "11 scores" would not pass
    // as "1 scores".
    EXPECT_NE(scores.out.find("): 1 scores"), std::string::npos) << scores.out;
}

TEST_F(SavedDataProgramTest, ADamagedDatabaseIsSetAsideAndTheGamePlays) {
    // 9000 equal bytes are not a database, yet the file exists and is not empty, so it cannot pass
    // for a new one.
    std::ofstream(Database(), std::ios::binary) << std::string(9000, '\x5a');
    auto run = RunProgram("--headless --frames 30 --summary" + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("set aside"), std::string::npos) << run.err;
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        // rfind with position 0 can match at the start only, which makes it a prefix test; the
        // result adds 1 or 0. Exactly one file may carry the damaged name.
        setAside += entry.path().filename().string().rfind("lastline.db.damaged-", 0) == 0;
    }
    EXPECT_EQ(setAside, 1);
    // Under the original name there must now be a sound database, not the damaged bytes.
    EXPECT_TRUE(engine::SavedData::Open(Database())->IntegrityOk());
}

TEST_F(SavedDataProgramTest, ADataFolderThatCannotBeMadeDoesNotStopTheGame) {
    // A regular file stands where the parent folder would have to be, so creating a-file/data
    // fails whatever rights the user has.
    std::ofstream(folder.File("a-file")) << "in the way";
    auto run =
        RunProgram("--headless --frames 30 --summary --data-dir " + folder.File("a-file/data"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("in memory"), std::string::npos) << run.err;
}

TEST_F(SavedDataProgramTest, HeadlessRunsLeaveThePlayersOwnDataAlone) {
    std::string home = folder.path().string();
    // No data folder is given, and both variables that lead to the default one point into the
    // empty test folder. Anything the run saved there would show up, even the preference set on
    // the command line.
    auto run = RunProgram("--headless --frames 3 --pref Music=1",
                          "HOME=" + home + " XDG_DATA_HOME=" + home + "/share");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(SavedDataProgramTest, ListingsReadThePlayersDataFolder) {
    std::string home = folder.path().string();
    // The opposite of the headless game above: a listing without --data-dir does open the default
    // folder, found through XDG_DATA_HOME, and the database exists there afterwards.
    auto run = RunProgram("--scores", "HOME=" + home + " XDG_DATA_HOME=" + home + "/share");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(folder.File("share/lastline/lastline.db")));
}

// The colour of the pixel at (x, y) of a screenshot.
SDL_Color PixelAt(const std::string& file, int x, int y) {
    SDL_Surface* image = IMG_Load(file.c_str());
    SDL_Color c{0, 0, 0, 0};
    if (image == nullptr) {
        // ADD_FAILURE records the failure and carries on, which is needed because the fatal ASSERT
        // macros cannot be used in a function that returns a value. The caller then gets black
        // with zero alpha.
        ADD_FAILURE() << IMG_GetError();
        return c;
    }
    SDL_LockSurface(image);
    Uint32 pixel = 0;
    // The offset is y rows of pitch bytes plus x pixels. Copying just the bytes of one pixel keeps
    // the read inside the image for 3-byte formats too.
    std::memcpy(
        &pixel,
        static_cast<Uint8*>(image->pixels) + y * image->pitch + x * image->format->BytesPerPixel,
        image->format->BytesPerPixel);
    SDL_GetRGBA(pixel, image->format, &c.r, &c.g, &c.b, &c.a);
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
    return c;
}

// The parameter is the option's name without its two dashes, which the test puts in front.
class ServiceViewWindowTest : public SavedDataProgramTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(ServiceViewWindowTest, TheViewIsDrawnOverThePlayScene) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; ./test runs the suite under xvfb-run";
    }
    std::string prefix = folder.File("shot-");
    // The screenshot is taken at second 1 of a run of 1.5 seconds, so the view has had time to
    // open and the run has not ended.
    auto run = RunProgram(std::string("--") + GetParam() +
                              " --scene 2 --seconds 1.5 --window 1280x720 --screenshot-at 1 "
                              "--screenshot-prefix " +
                              prefix + DataDir(),
                          "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The panel's dark blue inside a frame of the accent colour, in the middle of the screen.
    SDL_Color panel = PixelAt(prefix + "1s.png", 640, 640);
    // A tolerance of 3 per channel allows small blending differences but not the background
    // showing through.
    EXPECT_NEAR(panel.r, 13, 3);
    EXPECT_NEAR(panel.g, 20, 3);
    EXPECT_NEAR(panel.b, 41, 3);
    SDL_Color frame = PixelAt(prefix + "1s.png", 640, 29);
    EXPECT_GT(frame.b, 200);
    EXPECT_GT(frame.g, 180);
}

INSTANTIATE_TEST_SUITE_P(Views, ServiceViewWindowTest,
                         ::testing::Values("scores-view", "achievements-view"),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in the name of a parameterised test, so
                             // "scores-view" cannot be used as it is.
                             return std::string(info.param) == "scores-view" ? "Leaderboard"
                                                                             : "Achievements";
                         });

}  // namespace
