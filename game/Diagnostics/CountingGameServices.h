#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/GameServices.h"
#include "game/Diagnostics/RunCounts.h"

namespace Diagnostics {

// Stands in front of the game services and writes down, for the run's summary, the achievement
// increments and unlocks the game sends; everything goes on to the services unchanged, and
// they take their turns in the frame through it.
class CountingGameServices : public engine::GameServices {
public:
    CountingGameServices(std::unique_ptr<engine::GameServices> services,
                         std::shared_ptr<RunCounts> counts);

    bool IsSignedIn() const override { return services_->IsSignedIn(); }
    void SignIn(ResultCallback onResult) override { services_->SignIn(std::move(onResult)); }
    void SignOut() override { services_->SignOut(); }
    void IncrementAchievement(const std::string& achievementId, int steps,
                              ResultCallback onResult = {}) override;
    void UnlockAchievement(const std::string& achievementId, ResultCallback onResult = {}) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     ResultCallback onResult = {}) override {
        services_->ReportScore(score, leaderboardId, std::move(onResult));
    }
    void SetScoreDetails(const engine::ScoreDetails& details) override {
        services_->SetScoreDetails(details);
    }
    void ShowLeaderboardsView(ResultCallback onClosed = {}) override {
        services_->ShowLeaderboardsView(std::move(onClosed));
    }
    void ShowAchievementsView(ResultCallback onClosed = {}) override {
        services_->ShowAchievementsView(std::move(onClosed));
    }
    bool IsViewOpen() const override { return services_->IsViewOpen(); }

    void BeginFrame() override { services_->BeginFrame(); }
    void FixedStep(float dt) override { services_->FixedStep(dt); }
    void AfterRemoval() override { services_->AfterRemoval(); }
    void Render() override { services_->Render(); }

private:
    std::unique_ptr<engine::GameServices> services_;
    std::shared_ptr<RunCounts> counts_;
};

}  // namespace Diagnostics
