// What the achievements count during a game, and what they send when.
#include "game/Services/AchievementController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Event/Records.h"
#include "game/Services/GPGSIds.h"
#include "game/Services/RecordingGameServices.h"
#include "game/Skillshot/SkillEvent.h"
#include "support/EngineFixture.h"

namespace {

using services_test::Request;

// The alien count goes to three achievements, the other two counts to one each. Tests compare
// whole lists, so the order here is part of what is checked.
std::vector<Request> Increments(std::int64_t aliens, std::int64_t upgrades,
                                std::int64_t nearMisses) {
    return {{"increment", GPGSIds::achievement_alien_destroyer, aliens},
            {"increment", GPGSIds::achievement_alien_exterminator, aliens},
            {"increment", GPGSIds::achievement_alien_slayer, aliens},
            {"increment", GPGSIds::achievement_collector, upgrades},
            {"increment", GPGSIds::achievement_unyielding, nearMisses}};
}

class AchievementControllerTest : public testing_support::EngineFixture {
protected:
    AchievementControllerTest()
        : services(engine.AddSystem(std::make_unique<services_test::RecordingGameServices>())) {}

    void Times(int n, void (AchievementController::*handler)(const Event::GameEventArgsPtr&)) {
        for (int i = 0; i < n; ++i) {
            (achievements.*handler)(Event::RecordNow(host));
        }
    }
    // Puts a fresh rule on the host for each call, so one label does not overwrite another. The
    // position and the time are the same for every event; only the label differs.
    void SkillEvent(const std::string& label) {
        auto& rule = host.AddComponent<Skillshot::SkillEvent>();
        rule.Repr = label;
        achievements.OnSkilleventDone(std::make_shared<Event::SkillshotEventArgs>(
            &host, 1.0f,
            std::static_pointer_cast<const Skillshot::SkillEvent>(rule.shared_from_this()),
            engine::Vec3{}));
    }

    // Declared before the controller, so the services are already registered with the engine when
    // the component is added.
    services_test::RecordingGameServices& services;
    engine::SceneObject& host = Create("Achievements");
    AchievementController& achievements = host.AddComponent<AchievementController>();
};

TEST_F(AchievementControllerTest, GameOverSendsTheFiveIncrementsOfTheGameInOrder) {
    Times(7, &AchievementController::OnAlienKilled);
    Times(2, &AchievementController::OnUpgradeCollected);
    // Three of the seven labels are exactly "Near miss!". A small n, a trailing space and a
    // capital M must each fail to match, which leaves the 3 expected below.
    for (const char* label : {"Near miss!", "Hit", "Near miss!", "near miss!", "Near miss!",
                              "Near miss! ", "Near Miss!"}) {
        SkillEvent(label);
    }
    EXPECT_TRUE(services.requests.empty()) << "nothing is sent before the game ends";

    achievements.OnGameOver(Event::RecordNow(host));

    EXPECT_EQ(services.requests, Increments(7, 2, 3));
}

TEST_F(AchievementControllerTest, EveryReportSendsAllFiveAndStartsTheCountsAgain) {
    Times(4, &AchievementController::OnAlienKilled);
    achievements.OnGameOver(Event::RecordNow(host));
    // Nothing was counted since the first report, so this one sends five zeros: the 4 kills are
    // neither sent again nor is the empty report skipped.
    achievements.OnGameOver(Event::RecordNow(host));
    Times(1, &AchievementController::OnUpgradeCollected);
    // Shutting the engine down sends a report as well, and it carries the one upgrade collected
    // after the last game over.
    engine.Shutdown();

    std::vector<Request> expected = Increments(4, 0, 0);
    for (const auto& more : {Increments(0, 0, 0), Increments(0, 1, 0)}) {
        expected.insert(expected.end(), more.begin(), more.end());
    }
    EXPECT_EQ(services.requests, expected);
}

TEST_F(AchievementControllerTest, QuittingAfterGameOverSendsFiveZeros) {
    Times(3, &AchievementController::OnAlienKilled);
    achievements.OnGameOver(Event::RecordNow(host));
    // Drops the report of the game over, so that the comparison sees only what the shutdown sends.
    services.requests.clear();
    engine.Shutdown();
    EXPECT_EQ(services.requests, Increments(0, 0, 0));
}

// The play scene of these tests: only the achievements.
constexpr int kScene = 2;

TEST_F(AchievementControllerTest, TheEleventhWaveOfEachLoadedSceneUnlocksTheCompletionist) {
    engine.RegisterScene(kScene, "Play", [](engine::Scene& scene) {
        scene.CreateObject("Achievements").AddComponent<AchievementController>();
    });
    // An unlock has no steps, and the recording services write its amount as 0.
    const std::vector<Request> unlock = {{"unlock", GPGSIds::achievement_completionist, 0}};
    for (int game = 1; game <= 2; ++game) {
        // Each load builds a new controller whose waves start from nothing, so the second game has
        // to unlock at its own eleventh wave.
        engine.LoadSceneNow(kScene);
        // The fixture's own objects went with the scene they stood in: the records come from
        // the loaded scene's achievements object.
        engine::SceneObject& sender = *engine.scene().Find("Achievements");
        auto* controller = sender.GetComponent<AchievementController>();
        for (int wave = 1; wave <= 14; ++wave) {
            services.requests.clear();
            controller->OnSpawnStart(Event::RecordNow(sender));
            // Waves 1 to 10 send nothing, wave 11 sends the unlock, and waves 12 to 14 must not
            // repeat it.
            EXPECT_EQ(services.requests, wave == 11 ? unlock : std::vector<Request>{})
                << "game " << game << ", wave " << wave;
        }
        // A report does not start the waves again.
        controller->OnGameOver(Event::RecordNow(sender));
        // The game over has just sent its five increments; they are cleared so that only the
        // wave's own requests would show.
        services.requests.clear();
        controller->OnSpawnStart(Event::RecordNow(sender));
        EXPECT_TRUE(services.requests.empty());
    }
}

TEST_F(AchievementControllerTest, TheServicesAnswersAreHeardAndIgnored) {
    Times(2, &AchievementController::OnAlienKilled);
    achievements.OnGameOver(Event::RecordNow(host));
    // The outcome of a request is settled when it is sent, so the first report's requests succeed
    // and those of the second fail.
    services.SignOut();
    achievements.OnGameOver(Event::RecordNow(host));
    Frames(2);
    // Two reports of five requests each: a failed answer leads neither to a retry nor to a
    // sign-in.
    EXPECT_EQ(services.requests.size(), 10u);
    EXPECT_EQ(log.count(engine::LogKind::Exception), 0);
}

}  // namespace
