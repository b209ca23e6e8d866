#include "game/Diagnostics/RunSummary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Event/Records.h"
#include "game/Skillshot/SkillEvent.h"
#include "support/EngineFixture.h"

namespace {

class RunSummaryTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        host = &Create("Summary");
        summary = &host->AddComponent<Diagnostics::RunSummary>();
        summary->Counts = counts;
    }
    Event::GameEventArgsPtr Record() { return Event::RecordNow(*host); }

    std::shared_ptr<Diagnostics::RunCounts> counts = std::make_shared<Diagnostics::RunCounts>();
    engine::SceneObject* host = nullptr;
    Diagnostics::RunSummary* summary = nullptr;
};

TEST_F(RunSummaryTest, TheFirstGameOverTellsTheCause) {
    struct Case {
        bool shipDiedFirst;
        const char* cause;
    };
    for (const Case& c : {Case{true, "ship"}, Case{false, "invasion"}}) {
        *counts = {};
        auto& fresh = Create("Summary").AddComponent<Diagnostics::RunSummary>();
        fresh.Counts = counts;
        if (c.shipDiedFirst) {
            fresh.OnShipDied(Record());
        }
        fresh.OnGameOver(Record());
        fresh.OnShipDied(Record());
        fresh.OnGameOver(Record());
        EXPECT_TRUE(counts->gameOver);
        EXPECT_EQ(counts->gameOverCause, c.cause);
    }
}

TEST_F(RunSummaryTest, QuitsAtGameOverOnlyWhenAsked) {
    summary->OnGameOver(Record());
    EXPECT_FALSE(engine.quitRequested());
    summary->QuitOnGameOver = true;
    summary->OnGameOver(Record());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(RunSummaryTest, CountsSkillEventsByLabelAndKeepsTheScoreHeld) {
    auto& score = Create("Score").AddComponent<Core::IntValue>();
    summary->ScoreHolder = &score;
    auto event = [&](const char* label) {
        auto& rule = host->AddComponent<Skillshot::SkillEvent>();
        rule.Repr = label;
        summary->OnSkillEventDone(std::make_shared<Event::SkillshotEventArgs>(
            host, 1.0f,
            std::static_pointer_cast<const Skillshot::SkillEvent>(rule.shared_from_this()),
            engine::Vec3{}));
    };
    for (const char* label : {"Hit", "Near miss!", "Hit"}) {
        event(label);
    }
    score.SetValue(35);
    summary->OnScoreChanged(Record());
    EXPECT_EQ(counts->skillEvents, (std::map<std::string, int>{{"Hit", 2}, {"Near miss!", 1}}));
    EXPECT_EQ(counts->score, 35);
}

}  // namespace
