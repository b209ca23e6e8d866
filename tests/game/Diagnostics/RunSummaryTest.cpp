#include "game/Diagnostics/RunSummary.h"

#include <gtest/gtest.h>

#include "game/Event/Records.h"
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

}  // namespace
