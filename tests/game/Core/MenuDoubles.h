#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/GameServices.h"
#include "engine/platform/Preferences.h"

namespace menu_test {

// A preferences store that tells what was written and what was saved.
class RecordingPreferences : public engine::Preferences {
public:
    int GetInt(const std::string& key, int defaultValue = 0) const override {
        auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    void Save() override {
        // Copies the whole map, so later SetInt calls don't show in saved until the next Save.
        saved = values;
        ++saves;
    }

    std::map<std::string, int> values;
    // As of the last save.
    std::map<std::string, int> saved;
    int saves = 0;
};

// Game services whose sign-ins the test answers when it chooses.
class ScriptedGameServices : public engine::GameServices {
public:
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(ResultCallback onResult) override {
        ++signInRequests;
        // Kept and not called, so SignIn returns before there is any result, and signedIn stays as
        // it was.
        pendingSignIns.push_back(std::move(onResult));
    }
    void SignOut() override {
        signedIn = false;
        ++signOuts;
    }
    void IncrementAchievement(const std::string&, int, ResultCallback = {}) override {}
    void UnlockAchievement(const std::string&, ResultCallback = {}) override {}
    void ReportScore(std::int64_t, const std::string&, ResultCallback = {}) override {}
    void SetScoreDetails(const engine::ScoreDetails&) override {}
    void ShowLeaderboardsView(ResultCallback = {}) override { ++leaderboardViews; }
    void ShowAchievementsView(ResultCallback = {}) override { ++achievementViews; }
    bool IsViewOpen() const override { return false; }

    // Answers the oldest sign-in not yet answered.
    void AnswerSignIn(bool success) {
        // Needs at least one pending sign-in, as front on an empty vector is undefined. The
        // callback is moved out and its entry erased before the call, so a callback that signs in
        // again can add to the list.
        ResultCallback callback = std::move(pendingSignIns.front());
        pendingSignIns.erase(pendingSignIns.begin());
        // Set before the callback runs, so that code asking IsSignedIn from inside it sees the new
        // state.
        signedIn = success;
        callback(success);
    }

    bool signedIn = false;
    int signInRequests = 0;
    std::vector<ResultCallback> pendingSignIns;
    int signOuts = 0;
    int leaderboardViews = 0;
    int achievementViews = 0;
};

}  // namespace menu_test
