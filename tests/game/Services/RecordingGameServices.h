/*
 * Records what the game asks of its game services and answers a frame later. Each request is
 * appended to a public list that tests compare or filter, while its callback is queued together
 * with a result fixed at that moment. BeginFrame then delivers the queue, so code under test sees
 * the gap between asking and being answered. Whether requests succeed depends on the signed-in
 * state, which SignIn and SignOut change at once.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/GameServices.h"

namespace services_test {

// One request the game sent to the game services.
struct Request {
    // One of "signIn", "increment", "unlock" or "report".
    std::string kind;
    std::string id;
    // The steps of an increment or the score of a report; 0 for the other kinds.
    std::int64_t amount = 0;

    bool operator==(const Request&) const = default;
};

// Game services that write down every request and answer at the start of the next frame, as
// a platform's do. Shared by the tests of the score keeper, the achievements and the play
// scene (include it as "game/Services/RecordingGameServices.h").
class RecordingGameServices : public engine::GameServices {
public:
    std::vector<Request> requests;
    // Read when SignIn is called, so changing it afterwards does not alter an answer already
    // queued.
    bool signInSucceeds = true;

    // Returns copies in the order the requests were sent.
    std::vector<Request> Of(const std::string& kind) const {
        std::vector<Request> found;
        for (const Request& r : requests) {
            if (r.kind == kind) {
                found.push_back(r);
            }
        }
        return found;
    }

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(ResultCallback onResult) override {
        requests.push_back({"signIn", "", 0});
        // A failed attempt does not sign out a player who was already signed in; only SignOut does
        // that.
        signedIn_ = signedIn_ || signInSucceeds;
        Later(std::move(onResult), signInSucceeds);
    }
    void SignOut() override { signedIn_ = false; }
    void IncrementAchievement(const std::string& achievementId, int steps,
                              ResultCallback onResult = {}) override {
        requests.push_back({"increment", achievementId, steps});
        // The request is recorded even when signed out. Only the answer differs, and a SignOut
        // later in the same frame no longer changes it.
        Later(std::move(onResult), signedIn_);
    }
    void UnlockAchievement(const std::string& achievementId,
                           ResultCallback onResult = {}) override {
        requests.push_back({"unlock", achievementId, 0});
        Later(std::move(onResult), signedIn_);
    }
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     ResultCallback onResult = {}) override {
        requests.push_back({"report", leaderboardId, score});
        Later(std::move(onResult), signedIn_);
    }
    void SetScoreDetails(const engine::ScoreDetails&) override {}
    void ShowLeaderboardsView(ResultCallback onClosed = {}) override {
        Later(std::move(onClosed), false);
    }
    void ShowAchievementsView(ResultCallback onClosed = {}) override {
        Later(std::move(onClosed), false);
    }
    bool IsViewOpen() const override { return false; }

    void BeginFrame() override {
        // A callback may send further requests, as the score's sign-in answer does, and these
        // append to answers_. Taking the queue out first keeps the loop valid and leaves such
        // answers for the next frame.
        auto due = std::move(answers_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        answers_.clear();
        for (auto& [callback, result] : due) {
            callback(result);
        }
    }

private:
    void Later(ResultCallback callback, bool result) {
        // The callback is optional in most requests, and an empty one must not be queued because
        // BeginFrame calls whatever it finds.
        if (callback) {
            answers_.emplace_back(std::move(callback), result);
        }
    }

    bool signedIn_ = true;
    std::vector<std::pair<ResultCallback, bool>> answers_;
};

}  // namespace services_test
