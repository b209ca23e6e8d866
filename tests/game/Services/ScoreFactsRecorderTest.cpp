/*
 * Checks which facts about a game end up on its leaderboard entry. The recorder's handlers are
 * called directly, then a score is reported to in-memory local services and the entry is read
 * back. OnGameOver comes before ReportScore in each test, so the facts are in place when the score
 * arrives.
 */
#include "game/Services/ScoreFactsRecorder.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/SavedData.h"
#include "game/Event/Records.h"
#include "support/EngineFixture.h"

namespace {

class ScoreFactsRecorderTest : public testing_support::EngineFixture {
protected:
    engine::LocalGameServices& services =
        engine.AddSystem(std::make_unique<engine::LocalGameServices>(
            engine::SavedData::Open(engine::SavedData::kInMemory),
            engine::ServiceCatalog{{}, {{"board", "Board"}}}));
};

TEST_F(ScoreFactsRecorderTest, TheScoreOfAGameKeepsItsSeedWavesAndLength) {
    engine::Random::SetGlobalSeed(99);
    // These 2 s pass before the recorder exists and must not count: the length expected below is 5
    // s, not 7.
    RunFor(2);
    engine::SceneObject& host = Create("ScoreFacts");
    auto& recorder = host.AddComponent<Services::ScoreFactsRecorder>();
    for (int wave = 0; wave < 3; ++wave) {
        recorder.OnSpawnStart(Event::RecordNow(host));
    }
    RunFor(5);
    recorder.OnGameOver(Event::RecordNow(host));
    services.ReportScore(700, "board");

    auto entry = services.Leaderboards().at(0).top.at(0);
    EXPECT_EQ(entry.details.seed, 99u);
    EXPECT_EQ(entry.details.wavesReached, 3);
    // A missing length becomes 0 and fails the comparison instead of throwing.
    EXPECT_NEAR(entry.details.gameSeconds.value_or(0), 5.0, 0.05);
}

TEST_F(ScoreFactsRecorderTest, AGameIsOneEntryHoweverOftenItEndsAndEachNewGameIsAnother) {
    // Each call creates a new recorder and thereby a new game, while the scores within one call
    // are repeated ends of the same game.
    auto playAGame = [&](std::initializer_list<std::int64_t> scoresAtEachEnd) {
        engine::SceneObject& host = Create("ScoreFacts");
        auto& recorder = host.AddComponent<Services::ScoreFactsRecorder>();
        for (std::int64_t score : scoresAtEachEnd) {
            recorder.OnGameOver(Event::RecordNow(host));
            services.ReportScore(score, "board");
        }
    };
    // Three reports from one recorder make a single entry, which shows 250 and not the first 100.
    playAGame({100, 250, 250});
    auto board = services.Leaderboards().at(0);
    ASSERT_EQ(board.scoreCount, 1);
    EXPECT_EQ(board.top.at(0).score, 250);
    ASSERT_TRUE(board.top.at(0).details.gameId.has_value());
    EXPECT_FALSE(board.top.at(0).details.gameId->empty());

    // Two more reports add one entry, so the count is 2 after five reports, and the two entries
    // carry different game ids.
    playAGame({90, 90});
    board = services.Leaderboards().at(0);
    ASSERT_EQ(board.scoreCount, 2);
    EXPECT_NE(board.top.at(0).details.gameId, board.top.at(1).details.gameId);
}

}  // namespace
