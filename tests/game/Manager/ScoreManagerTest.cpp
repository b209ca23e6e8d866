// The score: what raises it, and when it is submitted to the leaderboard.
#include "game/Manager/ScoreManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/local/LocalPreferences.h"
#include "game/Core/Alien.h"
#include "game/Event/Records.h"
#include "game/Services/GPGSIds.h"
#include "game/Services/RecordingGameServices.h"
#include "game/Skillshot/SkillshotMultikill.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using services_test::Request;

// Members are built in declaration order, and that order matters: both systems are registered
// before the ScoreManager component exists, and the channel exists before the recorder that
// listens to it. The constructor body wires the manager last, before a frame has run.
class ScoreManagerTest : public testing_support::EngineFixture {
protected:
    // The preferences live in memory, so a switch stored by one test does not reach the next.
    ScoreManagerTest()
        : services(engine.AddSystem(std::make_unique<services_test::RecordingGameServices>())),
          preferences(engine.AddSystem(std::make_unique<engine::LocalPreferences>(
              engine::SavedData::Open(engine::SavedData::kInMemory)))) {
        manager.ScoreChangedEvent = scoreChanged;
        manager.ScoreHolder = &score;
    }

    template <class Rule>
    Rule& MakeRule(int points) {
        auto& rule = Create("Rule").AddComponent<Rule>();
        rule.Points = points;
        return rule;
    }
    // The event shares ownership of the rule. shared_from_this needs a rule already held by a
    // shared_ptr, as the components from MakeRule are, and the unchecked cast fits because the
    // parameter is a SkillEvent to begin with.
    Event::SkillshotEventArgsPtr Announced(const Skillshot::SkillEvent& rule, float time) {
        return std::make_shared<Event::SkillshotEventArgs>(
            &Create("SkillshotManager"), time,
            std::static_pointer_cast<const Skillshot::SkillEvent>(rule.shared_from_this()),
            engine::Vec3{});
    }
    void GameOver() { manager.OnGameOver(Event::RecordNow(host)); }
    // With n = 0 the list is empty, which lets a caller expect no report with the same expression.
    std::vector<Request> Reports(std::int64_t value, int n) const {
        return std::vector<Request>(n, Request{"report", GPGSIds::leaderboard_leaderboard, value});
    }

    services_test::RecordingGameServices& services;
    engine::Preferences& preferences;
    std::shared_ptr<Event::GameEvent> scoreChanged =
        std::make_shared<Event::GameEvent>("ScoreChanged");
    combat_test::CombatRecorder<Event::GameEventArgs> changes{scoreChanged};
    Core::IntValue& score = Create("Score").AddComponent<Core::IntValue>();
    engine::SceneObject& host = Create("ScoreManager");
    Manager::ScoreManager& manager = host.AddComponent<Manager::ScoreManager>();
};

TEST_F(ScoreManagerTest, EverySkillEventAddsItsPointsAndAnnouncesTheChange) {
    auto& hit = MakeRule<Skillshot::SkillEvent>(10);
    auto& nothing = MakeRule<Skillshot::SkillEvent>(0);
    manager.OnSkillEventDone(Announced(hit, 2.5f));
    manager.OnSkillEventDone(Announced(nothing, 3));
    manager.OnSkillEventDone(Announced(hit, 4));
    EXPECT_EQ(score.Value(), 20);
    ASSERT_EQ(changes.records.size(), 3u) << "an event worth nothing is announced too";
    // The change is sent in the name of the manager's own object, not the one that announced the
    // skill event. Its time is taken over from that event: no frame has run, so the clock could
    // not give 2.5.
    EXPECT_EQ(changes.records[0]->sender.tryGet(), &host);
    EXPECT_FLOAT_EQ(changes.records[0]->time, 2.5f);
    EXPECT_FLOAT_EQ(changes.records[1]->time, 3);
}

TEST_F(ScoreManagerTest, AMultikillIsWorthItsStepTimesItsPlaceInTheChain) {
    auto& multikill = MakeRule<Skillshot::SkillshotMultikill>(15);
    engine::SceneObject& alien = Create("Alien");
    alien.AddComponent<Core::Alien>().SpawnableDestroyedEvent =
        std::make_shared<Event::GameEvent>("AlienDestroyed");
    std::vector<int> added;
    for (float time : {1.0f, 1.25f, 1.5f}) {
        // The rule has to be asked before its event is announced, because asking moves the chain
        // on and the points follow the chain. The kill at 1.0 only starts it and is declined; 1.25
        // is second in the chain, 15 x 2 = 30, and 1.5 is third, 15 x 3 = 45.
        if (multikill.IsSkillshot(std::make_shared<Event::GameEventArgs>(&alien, time))) {
            int before = score.Value();
            manager.OnSkillEventDone(Announced(multikill, time));
            added.push_back(score.Value() - before);
        }
    }
    EXPECT_EQ(added, (std::vector<int>{30, 45}));
}

TEST_F(ScoreManagerTest, GameOverSignsInAndReportsTheScoreHeldWhenTheAnswerComes) {
    score.SetValue(120);
    GameOver();
    EXPECT_EQ(services.requests, (std::vector<Request>{{"signIn", "", 0}}));
    // Changed between the request and its answer, which the services give at the start of the next
    // frame. A score read at game over would be reported as 120.
    score.SetValue(150);
    Frames(1);
    EXPECT_EQ(services.Of("report"), Reports(150, 1));
    Frames(2);
    EXPECT_EQ(services.Of("report"), Reports(150, 1));
}

TEST_F(ScoreManagerTest, EveryGameOverSignsInAndReportsAgain) {
    score.SetValue(40);
    GameOver();
    // Both sign-ins are waiting when the frame begins. Each answer sends its own report, so the
    // same 40 goes out twice.
    GameOver();
    Frames(1);
    EXPECT_EQ(services.Of("signIn").size(), 2u);
    EXPECT_EQ(services.Of("report"), Reports(40, 2));
}

TEST_F(ScoreManagerTest, AFailedSignInSubmitsNothing) {
    // The recording services count as signed in from the start and a failed sign-in does not
    // change that. It is therefore the negative answer, not the signed-in state, that has to stop
    // the report.
    services.signInSucceeds = false;
    score.SetValue(40);
    GameOver();
    Frames(3);
    EXPECT_EQ(services.requests, (std::vector<Request>{{"signIn", "", 0}}));
}

TEST_F(ScoreManagerTest, OnlyTheValueOneOfTheSwitchKeepsTheScoreToItself) {
    struct Case {
        int stored;
        bool submitted;
    };
    score.SetValue(70);
    // The values 2 and -1 rule out a check for "not zero", and 2 also rules out "above zero". The
    // same manager serves all four cases, so the switch has to be read again at each game over.
    for (const Case& c : {Case{1, false}, Case{0, true}, Case{2, true}, Case{-1, true}}) {
        services.requests.clear();
        preferences.SetInt("GooglePlay", c.stored);
        GameOver();
        Frames(1);
        EXPECT_EQ(services.Of("signIn").size(), c.submitted ? 1u : 0u) << c.stored;
        EXPECT_EQ(services.Of("report"), Reports(70, c.submitted ? 1 : 0)) << c.stored;
    }
}

TEST_F(ScoreManagerTest, WithNothingStoredTheScoreIsSubmitted) {
    // Guards the premise, since a stored 0 would also lead to a report. The score was never set,
    // so this also shows that 0 is reported like any other value.
    ASSERT_FALSE(preferences.HasKey("GooglePlay"));
    GameOver();
    Frames(1);
    EXPECT_EQ(services.Of("report"), Reports(0, 1));
}

TEST_F(ScoreManagerTest, WithoutAScoreToReadNothingIsSent) {
    // The manager's ScoreHolder now refers to an object that is gone, and the fixture's own score
    // reference must not be used from here on. Game over has to pass without a report and without
    // a logged exception.
    engine.Destroy(score.sceneObject());
    Frames(1);
    GameOver();
    Frames(2);
    EXPECT_TRUE(services.Of("report").empty());
    EXPECT_EQ(log.count(engine::LogKind::Exception), 0);
}

}  // namespace
