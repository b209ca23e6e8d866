#pragma once

#include <utility>
#include <vector>

#include "engine/platform/GameServices.h"

namespace engine {

// The game services as they are with no connection: nobody is signed in, every sign-in fails,
// and every request and view is answered false. Like any client it answers at the start of a
// later frame, never inside the call.
class OfflineGameServices : public GameServices {
public:
    bool IsSignedIn() const override { return false; }
    void SignIn(ResultCallback onResult) override { Fail(std::move(onResult)); }
    void SignOut() override {}
    void IncrementAchievement(const std::string&, int, ResultCallback onResult = {}) override {
        Fail(std::move(onResult));
    }
    void UnlockAchievement(const std::string&, ResultCallback onResult = {}) override {
        Fail(std::move(onResult));
    }
    void ReportScore(std::int64_t, const std::string&, ResultCallback onResult = {}) override {
        Fail(std::move(onResult));
    }
    void SetScoreDetails(const ScoreDetails&) override {}
    void ShowLeaderboardsView(ResultCallback onClosed = {}) override { Fail(std::move(onClosed)); }
    void ShowAchievementsView(ResultCallback onClosed = {}) override { Fail(std::move(onClosed)); }
    bool IsViewOpen() const override { return false; }

    bool answersPending() const { return !answers_.empty(); }
    void BeginFrame() override;

private:
    void Fail(ResultCallback callback);

    std::vector<ResultCallback> answers_;
};

}  // namespace engine
