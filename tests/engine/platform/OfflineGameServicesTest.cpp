/*
 * Checks that the offline game services turn down each kind of request, and do so in a later
 * frame, not inside the call. The parameterised test gets a function per kind of request, hands it
 * the services and a callback, and runs frames until a single false has arrived. Between the call
 * and that frame the answer is held by the services, which answersPending reports.
 */
#include "engine/platform/local/OfflineGameServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using Request =
    std::function<void(engine::OfflineGameServices&, engine::GameServices::ResultCallback)>;

struct RequestCase {
    const char* name;
    Request ask;
};

class OfflineGameServicesTest : public testing_support::EngineFixture,
                                public ::testing::WithParamInterface<RequestCase> {
protected:
    engine::OfflineGameServices& services =
        engine.AddSystem(std::make_unique<engine::OfflineGameServices>());
};

TEST_P(OfflineGameServicesTest, EveryRequestFailsInALaterFrame) {
    std::vector<bool> answers;
    GetParam().ask(services, [&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    EXPECT_TRUE(services.answersPending());
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Further frames show that the answer is not given twice.
    Frames(3);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_FALSE(services.IsViewOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, OfflineGameServicesTest,
    ::testing::Values(
        RequestCase{"SignIn", [](auto& s, auto cb) { s.SignIn(cb); }},
        RequestCase{"Increment",
                    [](auto& s, auto cb) { s.IncrementAchievement("LastLineAch0000001", 3, cb); }},
        RequestCase{"Unlock",
                    [](auto& s, auto cb) { s.UnlockAchievement("LastLineAch0000006", cb); }},
        RequestCase{"Score",
                    [](auto& s, auto cb) { s.ReportScore(900, "LastLineLbd0000001", cb); }},
        RequestCase{"Leaderboards", [](auto& s, auto cb) { s.ShowLeaderboardsView(cb); }},
        RequestCase{"Achievements", [](auto& s, auto cb) { s.ShowAchievementsView(cb); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs once, outside the list of requests, so it must not call GetParam, which has no value here.
TEST_F(OfflineGameServicesTest, RequestsWithoutACallbackAreQuiet) {
    services.SignOut();
    services.ReportScore(10, "LastLineLbd0000001");
    // Without a callback there is nobody to answer, so nothing may be left waiting for the next
    // frame.
    EXPECT_FALSE(services.answersPending());
    Frames(1);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

}  // namespace
