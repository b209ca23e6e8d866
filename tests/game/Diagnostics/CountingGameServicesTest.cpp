/*
 * Checks a wrapper around the game services that tallies achievement calls and forwards each
 * request to the services it owns. One run of mixed calls is compared on both sides: the tally in
 * the shared counts and the requests recorded by the inner services.
 */
#include "game/Diagnostics/CountingGameServices.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Services/RecordingGameServices.h"

namespace {

using services_test::Request;

TEST(CountingGameServices, WritesDownTheAchievementsSentAndPassesEverythingOn) {
    auto counts = std::make_shared<Diagnostics::RunCounts>();
    auto inner = std::make_unique<services_test::RecordingGameServices>();
    // Taken before the move, which hands over ownership but leaves the object in place. The
    // reference stays valid as long as counting lives.
    services_test::RecordingGameServices& services = *inner;
    Diagnostics::CountingGameServices counting(std::move(inner), counts);
    bool answered = false;

    counting.IncrementAchievement("A", 7, [&](bool) { answered = true; });
    counting.IncrementAchievement("B", 0);
    counting.IncrementAchievement("A", 3);
    counting.UnlockAchievement("C");
    counting.ReportScore(90, "L");
    counting.BeginFrame();

    // Increments add up by name, so A becomes 7 + 3 = 10, and an increment of 0 still creates an
    // entry for B. The inner services get the three increments separately and in order.
    EXPECT_EQ(counts->achievementIncrements,
              (std::map<std::string, std::int64_t>{{"A", 10}, {"B", 0}}));
    EXPECT_EQ(counts->achievementUnlocks, std::vector<std::string>{"C"});
    EXPECT_EQ(services.requests, (std::vector<Request>{{"increment", "A", 7},
                                                       {"increment", "B", 0},
                                                       {"increment", "A", 3},
                                                       {"unlock", "C", 0},
                                                       {"report", "L", 90}}));
    EXPECT_TRUE(answered) << "the services' frames run through it";
}

}  // namespace
