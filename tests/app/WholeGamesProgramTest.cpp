// Whole games through the screens, as the program plays them: the autopilot presses start on the
// menu, plays to the game over, presses restart and waits out the interstitial, again and again.
// The flying autopilot catches every power-up and outlives any test, so these games are played by
// the one that holds the ship still, whose games end in a few minutes of game time.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/SavedData.h"

namespace {

using testing_support::JsonNumber;
using testing_support::JsonWord;
using testing_support::RunProgram;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// The SCORE column of a leaderboard listing's rows.
std::vector<double> ListedScores(const std::string& listing) {
    std::vector<double> scores;
    static const std::regex row(R"(^>?\s*\d+\s+([\d,]+)\s)");
    for (const std::string& line : Lines(listing)) {
        std::smatch match;
        if (std::regex_search(line, match, row)) {
            std::string digits = match[1];
            std::erase(digits, ',');
            scores.push_back(std::stod(digits));
        }
    }
    return scores;
}

class WholeGamesProgram : public ::testing::Test {
protected:
    std::string DataDir() const { return " --data-dir " + folder.path().string(); }

    platform_test::TempFolder folder;
};

TEST_F(WholeGamesProgram, ThreeGamesThroughTheMenuTellTheirSummariesAndKeepTheirScores) {
    auto run = RunProgram("--headless --seed 4 --autopilot-idle --games 3 --summary" + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> games = Lines(run.out);
    ASSERT_EQ(games.size(), 3u) << run.out;
    std::vector<double> scores;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::string& game = games[i];
        EXPECT_EQ(JsonNumber(game, "game"), static_cast<double>(i + 1)) << game;
        EXPECT_EQ(JsonWord(game, "gameOver"), "true") << game;
        EXPECT_EQ(JsonNumber(game, "errors"), 0) << game;
        EXPECT_GE(JsonNumber(game, "wavesSpawned").value_or(0), 1) << game;
        EXPECT_GT(JsonNumber(game, "gameSeconds").value_or(0), 0) << game;
        scores.push_back(JsonNumber(game, "score").value_or(-1));
        EXPECT_GT(scores.back(), 0) << game;
    }
    EXPECT_EQ(run.err.find("exception"), std::string::npos) << run.err;
    EXPECT_EQ(Count(run.err, "Ad request for interstitial unit"), 3) << "one per play scene";
    // The menu's banner on each of its four visits.
    EXPECT_EQ(Count(run.err, "Ad request for banner unit"), 4) << run.err;

    // Each game's score went to the leaderboard when its sign-in was answered, a frame after its
    // game over; shots still in flight may score after that, so a summary, told when the
    // restart is pressed, can say a little more than its game's row.
    auto listing = RunProgram("--scores" + DataDir());
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    EXPECT_NE(listing.out.find(": 3 scores"), std::string::npos) << listing.out;
    std::vector<double> listed = ListedScores(listing.out);
    ASSERT_EQ(listed.size(), 3u) << listing.out;
    for (double score : scores) {
        auto row = std::find_if(listed.begin(), listed.end(),
                                [&](double l) { return l <= score && l >= 0.9 * score; });
        ASSERT_NE(row, listed.end()) << score << " in\n" << listing.out;
        listed.erase(row);
    }
}

TEST_F(WholeGamesProgram, OfflineServicesKeepNoScoreAndRememberTheFailedSignIn) {
    auto run = RunProgram(
        "--headless --seed 4 --autopilot-idle --games 1 --summary --services offline" + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 1u) << run.out;
    EXPECT_EQ(JsonNumber(run.out, "errors"), 0) << run.err;
    engine::LocalPreferences preferences(engine::SavedData::Open(folder.File("lastline.db")));
    EXPECT_EQ(preferences.GetInt("GooglePlay"), 1);
    auto listing = RunProgram("--scores" + DataDir());
    EXPECT_NE(listing.out.find(": 0 scores"), std::string::npos) << listing.out;
}

TEST_F(WholeGamesProgram, TheGamesOptionNeedsTheAutopilotAndAWholeNumber) {
    for (const char* arguments :
         {"--headless --games 2", "--headless --autopilot --games 0",
          "--headless --autopilot --games x", "--headless --services nowhere"}) {
        auto run = RunProgram(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

// The colour at (x, y) of an image.
SDL_Color PixelAt(SDL_Surface* image, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(
        &pixel,
        static_cast<Uint8*>(image->pixels) + y * image->pitch + x * image->format->BytesPerPixel,
        image->format->BytesPerPixel);
    SDL_Color c{0, 0, 0, 0};
    SDL_GetRGBA(pixel, image->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Pixels of a rectangle that are the gold of the banner's frame and the title.
int GoldPixels(SDL_Surface* image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            SDL_Color c = PixelAt(image, x, y);
            n += c.r > 200 && c.g > 150 && c.g < 240 && c.b < 130;
        }
    }
    return n;
}

TEST_F(WholeGamesProgram, AWindowOpensOnTheMenuWithItsBannerTitleAndButtons) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; ./test runs the suite under xvfb-run";
    }
    std::string prefix = folder.File("menu-");
    auto run = RunProgram("--seconds 1.5 --window 1280x720 --screenshot-at 1 --screenshot-prefix " +
                              prefix + DataDir(),
                          "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    SDL_Surface* image = IMG_Load((prefix + "1s.png").c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    SDL_LockSurface(image);
    // The banner's gold frame in the 320 x 50 slot at the top, the title below it.
    EXPECT_GT(GoldPixels(image, 480, 0, 800, 50), 700);
    EXPECT_GT(GoldPixels(image, 340, 110, 940, 220), 3000);
    // The start button's blue, framed in gold as the focused one.
    SDL_Color start = PixelAt(image, 290, 320);
    EXPECT_NEAR(start.r, 31, 6);
    EXPECT_NEAR(start.g, 77, 6);
    EXPECT_NEAR(start.b, 158, 6);
    EXPECT_GT(GoldPixels(image, 248, 286, 592, 292), 300);
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
}

}  // namespace
