/*
 * These tests check the local sign-in, leaderboards and achievements. A request changes the stored
 * state at once, but its callback waits in a queue until the next frame, so tests read the
 * standings straight after a call and run `Frames` only to hear answers. `answers` records each
 * result with its frame, `now` is the calendar clock a test can move on, and `Reopened` gives a
 * second client, used to see what was really kept. A request that cannot be served answers false
 * and leaves the state unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/local/ServiceListing.h"

namespace {

using engine::LeaderboardStanding;
using platform_test::ServicesFixture;

// The helpers rely on the order of the fixture's catalog. Each call asks the services again, so it
// shows the state at that moment.
class GameServicesTest : public ServicesFixture {
protected:
    LeaderboardStanding Board() { return services.Leaderboards().at(0); }
    engine::AchievementProgress Killer() { return services.Achievements().at(0); }
    engine::AchievementProgress Finisher() { return services.Achievements().at(1); }
};

// Three frames are run although one is enough, so an answer that came late or twice would show in
// the count or in the recorded frame.
TEST_F(GameServicesTest, SignInAnswersOnTheNextFrameNeverInsideTheCall) {
    long asked = engine::Time::frameCount();
    services.SignIn(answers.Record());
    EXPECT_TRUE(answers.heard.empty());
    Frames(3);
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_TRUE(answers.heard[0].success);
    EXPECT_EQ(answers.heard[0].frame, asked + 1);
}

TEST_F(GameServicesTest, AnswersComeInTheOrderAsked) {
    std::vector<std::string> order;
    services.SignIn([&](bool) { order.push_back("sign-in"); });
    services.ReportScore(5, "board", [&](bool) { order.push_back("report"); });
    services.UnlockAchievement("finisher", [&](bool) { order.push_back("unlock"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"sign-in", "report", "unlock"}));
}

// The inner request is made while the answers of the first frame are being given out. It must join
// the next frame's answers, otherwise a callback that always asks again would never let the frame
// end.
TEST_F(GameServicesTest, AnAnswerAskedForInsideAnAnswerComesAFrameLater) {
    services.SignIn([&](bool) { services.SignIn(answers.Record()); });
    Frames(1);
    EXPECT_TRUE(answers.heard.empty());
    Frames(1);
    EXPECT_EQ(answers.heard.size(), 1u);
}

TEST_F(GameServicesTest, AnAnswerThatThrowsIsReportedAndTheOthersStillCome) {
    // Announces the exception beforehand, so that the one thrown below counts as expected.
    ExpectEscapedExceptions(1);
    services.SignIn([](bool) { throw std::runtime_error("menu gone"); });
    services.SignIn(answers.Record());
    Frames(1);
    EXPECT_EQ(answers.heard.size(), 1u);
}

// No frame is run here: signing in or out takes effect, and is stored, inside the call. The empty
// callback shows that an answer need not be asked for.
TEST_F(GameServicesTest, ANewPlayerIsSignedInAndSigningOutIsRemembered) {
    EXPECT_TRUE(services.IsSignedIn());
    services.SignOut();
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_FALSE(Reopened()->IsSignedIn());
    services.SignIn({});
    EXPECT_TRUE(Reopened()->IsSignedIn());
}

// The requests themselves are valid, so being signed out is the only reason for refusal. Each one
// still gets its answer.
TEST_F(GameServicesTest, ASignedOutPlayerHasNothingKept) {
    services.SignOut();
    services.ReportScore(100, "board", answers.Record());
    services.IncrementAchievement("killer", 5, answers.Record());
    services.UnlockAchievement("finisher", answers.Record());
    Frames(1);
    ASSERT_EQ(answers.heard.size(), 3u);
    for (const auto& a : answers.heard) {
        EXPECT_FALSE(a.success);
    }
    EXPECT_EQ(Board().scoreCount, 0);
    EXPECT_EQ(Killer().steps, 0);
    EXPECT_FALSE(Finisher().unlocked);
}

TEST_F(GameServicesTest, TheTopTenAreTheHighestScoresAndEqualScoresKeepTheirOrderOfArrival) {
    std::mt19937 random(3);
    std::vector<std::int64_t> reported;
    for (int i = 0; i < 25; ++i) {
        reported.push_back(static_cast<std::int64_t>(random() % 40) * 100);
        // The seed holds the order of arrival, which lets the test tell equal scores apart. The
        // details must be set before the report they belong to.
        services.SetScoreDetails({std::uint64_t(i), {}, {}});
        services.ReportScore(reported.back(), "board");
    }
    LeaderboardStanding board = Board();
    EXPECT_EQ(board.scoreCount, 25);
    ASSERT_EQ(board.top.size(), 10u);
    std::vector<std::int64_t> sorted = reported;
    // The stable sort, highest first, gives the expected scores. Their order among equals is
    // checked separately through the seeds.
    std::stable_sort(sorted.begin(), sorted.end(), std::greater<>());
    for (int rank = 1; rank <= 10; ++rank) {
        const auto& entry = board.top[rank - 1];
        EXPECT_EQ(entry.rank, rank);
        EXPECT_EQ(entry.score, sorted[rank - 1]);
        if (rank > 1 && entry.score == board.top[rank - 2].score) {
            EXPECT_GT(entry.details.seed, board.top[rank - 2].details.seed) << "rank " << rank;
        }
    }
    EXPECT_EQ(board.best()->score, sorted.front());
}

// One score, 900, is better and two of 700 came earlier, so this game is placed 1 + 2 + 1 = 4th.
// Equal scores do not share a rank.
TEST_F(GameServicesTest, ThisGamesPlaceCountsEveryBetterOrEarlierEqualScore) {
    for (std::int64_t score : {500, 900, 300, 700, 700, 100}) {
        services.ReportScore(score, "board");
    }
    services.ReportScore(700, "board");
    LeaderboardStanding board = Board();
    ASSERT_TRUE(board.latest.has_value());
    EXPECT_EQ(board.latest->score, 700);
    EXPECT_EQ(board.latest->rank, 4);
    EXPECT_EQ(board.top[3].score, board.latest->score);
    EXPECT_EQ(board.top[3].date, board.latest->date);
}

// Twelve better scores put this one 13th, outside the ten that `top` holds. The rank therefore has
// to be worked out from all the scores and not from the list.
TEST_F(GameServicesTest, ThisGamesPlaceBelowTheTopTenIsStillKnown) {
    for (int i = 0; i < 12; ++i) {
        services.ReportScore(1000 + i, "board");
    }
    services.ReportScore(3, "board");
    LeaderboardStanding board = Board();
    EXPECT_EQ(board.latest->rank, 13);
    EXPECT_EQ(board.top.size(), 10u);
    EXPECT_NE(engine::listing::Leaderboards({board}).find("Latest game: 3 #13 of 13"),
              std::string::npos);
}

TEST_F(GameServicesTest, ScoresKeepTheirDateAndTheFactsOfTheirGame) {
    // The seed is above the largest signed 64-bit number, so it comes back right only if its top
    // bit survives being stored. The score below is the largest its own type can hold.
    const std::uint64_t bigSeed = std::numeric_limits<std::uint64_t>::max() - 4;
    services.SetScoreDetails({bigSeed, 11, 312.5});
    services.ReportScore(std::numeric_limits<std::int64_t>::max(), "board");
    auto entry = Reopened()->Leaderboards().at(0).top.at(0);
    EXPECT_EQ(entry.score, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(entry.date, "2031-05-17 09:00:00");
    EXPECT_EQ(entry.details.seed, bigSeed);
    EXPECT_EQ(entry.details.wavesReached, 11);
    EXPECT_EQ(entry.details.gameSeconds, 312.5);
}

// A fact that was not set must come back empty and not as zero, which would be a valid seed or
// wave.
TEST_F(GameServicesTest, FactsNeverSetAreKeptAsUnknown) {
    services.ReportScore(40, "board");
    auto entry = Board().top.at(0);
    EXPECT_FALSE(entry.details.seed || entry.details.wavesReached || entry.details.gameSeconds);
}

// 60 + 60 steps are cut to the 100 the achievement needs, and the unlock takes the date of the
// second call. A day later, another increment and an unlock both succeed but change neither the
// steps nor the date.
TEST_F(GameServicesTest, IncrementsPastTheStepsUnlockOnceWithTheDateOfThatTime) {
    services.IncrementAchievement("killer", 60);
    EXPECT_EQ(Killer().steps, 60);
    EXPECT_FALSE(Killer().unlocked);
    EXPECT_TRUE(Killer().unlockDate.empty());

    now += std::chrono::hours{24};
    services.IncrementAchievement("killer", 60, answers.Record());
    auto p = Reopened()->Achievements().at(0);
    EXPECT_EQ(p.steps, 100);
    EXPECT_TRUE(p.unlocked);
    EXPECT_EQ(p.unlockDate, "2031-05-18 09:00:00");

    now += std::chrono::hours{24};
    services.IncrementAchievement("killer", 7, answers.Record());
    services.UnlockAchievement("killer", answers.Record());
    EXPECT_EQ(Killer().steps, 100);
    EXPECT_EQ(Killer().unlockDate, "2031-05-18 09:00:00");
    Frames(1);
    // Three answers for four requests, because the first increment had no callback.
    ASSERT_EQ(answers.heard.size(), 3u);
    EXPECT_TRUE(answers.heard[0].success && answers.heard[1].success && answers.heard[2].success);
}

// Zero is the lowest increment accepted: it succeeds, while a negative one is refused below.
TEST_F(GameServicesTest, AnIncrementOfZeroStepsIsServedAndChangesNothing) {
    services.IncrementAchievement("killer", 0, answers.Record());
    Frames(1);
    EXPECT_TRUE(answers.heard.at(0).success);
    EXPECT_EQ(Killer().steps, 0);
    EXPECT_FALSE(Killer().unlocked);
}

// The second unlock comes an hour later and must keep the first date. Unlocking "killer" at 3
// steps raises them to 100, so an unlocked achievement does not show partial progress.
TEST_F(GameServicesTest, UnlockingIsOnceAndFillsAnIncrementalAchievement) {
    services.UnlockAchievement("finisher");
    now += std::chrono::hours{1};
    services.UnlockAchievement("finisher");
    EXPECT_TRUE(Finisher().unlocked);
    EXPECT_EQ(Finisher().unlockDate, "2031-05-17 09:00:00");
    services.IncrementAchievement("killer", 3);
    services.UnlockAchievement("killer");
    EXPECT_EQ(Killer().steps, 100);
    EXPECT_TRUE(Killer().unlocked);
}

// `ask` is a plain function pointer. The generic lambdas below convert to it because they capture
// nothing, and their `auto` parameters take their types from it.
struct Refused {
    const char* name;
    void (*ask)(engine::GameServices&, engine::GameServices::ResultCallback);
};

// `ServicesFixture` is already a gtest fixture, so the parameter comes from `WithParamInterface`;
// `TestWithParam` would bring in a second `Test` base.
class RefusedRequestTest : public ServicesFixture, public ::testing::WithParamInterface<Refused> {};

// A refusal is an ordinary answer: it comes on the next frame like a success. Scores and
// achievements are both checked, so a request that touched the wrong one would be noticed too.
TEST_P(RefusedRequestTest, AnswersFalseAndKeepsNothing) {
    GetParam().ask(services, answers.Record());
    Frames(1);
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_FALSE(answers.heard[0].success);
    EXPECT_EQ(services.Leaderboards().at(0).scoreCount, 0);
    for (const auto& p : services.Achievements()) {
        EXPECT_EQ(p.steps, 0);
        EXPECT_FALSE(p.unlocked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedRequestTest,
    ::testing::Values(Refused{"ScoreOfAnUnknownLeaderboard",
                              [](auto& s, auto cb) { s.ReportScore(1, "no-board", cb); }},
                      Refused{"IncrementOfAnUnknownAchievement",
                              [](auto& s, auto cb) { s.IncrementAchievement("nobody", 1, cb); }},
                      Refused{"IncrementOfAnAchievementThatIsOnlyUnlocked",
                              [](auto& s, auto cb) { s.IncrementAchievement("finisher", 1, cb); }},
                      Refused{"NegativeIncrement",
                              [](auto& s, auto cb) { s.IncrementAchievement("killer", -5, cb); }},
                      Refused{"UnlockOfAnUnknownAchievement",
                              [](auto& s, auto cb) { s.UnlockAchievement("nobody", cb); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The quotes and the SQL in the ids would end a string early if they were pasted into a statement.
// The plain board is there to show that the scores table is still whole afterwards.
TEST_F(ServicesFixture, HostileTextIsKeptAndShownAsText) {
    const std::string hostile = "Robert'); DROP TABLE scores; --";
    const std::string quoted = "The \"best\" 'board' ; --";
    auto hostileServices =
        Open({{{hostile, quoted, hostile, 10}}, {{hostile, quoted}, {"board", "Board"}}});
    hostileServices->ReportScore(77, hostile);
    hostileServices->ReportScore(88, "board");
    hostileServices->IncrementAchievement(hostile, 10);

    // The second board has a new display name but the same id, and its score is still found, so
    // scores belong to the id.
    auto reopened = Open({{{hostile, quoted, hostile, 10}}, {{hostile, quoted}, {"board", "B"}}});
    auto boards = reopened->Leaderboards();
    EXPECT_EQ(boards.at(0).top.at(0).score, 77);
    EXPECT_EQ(boards.at(1).top.at(0).score, 88);
    EXPECT_TRUE(reopened->Achievements().at(0).unlocked);
    std::string listed = engine::listing::Leaderboards(boards) +
                         engine::listing::Achievements(reopened->Achievements());
    EXPECT_NE(listed.find(quoted), std::string::npos);
    EXPECT_NE(listed.find(hostile), std::string::npos);
}

// Without an engine the in-memory client is given out silently. Once an engine exists but has no
// client of its own, the same object is returned with a warning, logged once for the two calls. A
// client added to the engine then takes its place.
TEST(GameServicesCurrentTest, TheEnginesClientOrAnInMemoryOneThatSaysItWillNotAnswer) {
    testing_support::LogCapture log;
    engine::GameServices& alone = engine::GameServices::Current();
    EXPECT_TRUE(log.lines().empty());
    engine::Engine engine;
    EXPECT_EQ(&engine::GameServices::Current(), &alone);
    EXPECT_EQ(&engine::GameServices::Current(), &alone);
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1);
    auto& added = engine.AddSystem(std::make_unique<engine::LocalGameServices>(
        engine::SavedData::Open(engine::SavedData::kInMemory), engine::ServiceCatalog{}));
    EXPECT_EQ(&engine::GameServices::Current(), &added);
}

}  // namespace
