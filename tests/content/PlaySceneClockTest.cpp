// The animation clock of the play scene: game seconds since the scene began.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "engine/core/Time.h"
#include "game/Core/GlobalTime.h"

namespace {

using PlaySceneClock = play_test::PlaySceneFixture;

TEST_F(PlaySceneClock, OneGlobalTimeCountsGameSecondsFromTheScenesStart) {
    // A value left over from an earlier scene; loading the play scene starts the clock afresh.
    Core::GlobalTime::GTime = 1000;
    engine.LoadSceneNow(content::kPlayScene);
    std::size_t clocks = 0;
    for (const auto& object : engine.scene().objects()) {
        clocks += object->GetComponents<Core::GlobalTime>().size();
    }
    EXPECT_EQ(clocks, 1u);

    RunFor(3);
    EXPECT_NEAR(Core::GlobalTime::GTime, 3, 1e-3);

    // Paused, the clock stands still with the game.
    engine::Time::setTimeScale(0);
    Frames(50);
    engine::Time::setTimeScale(1);
    EXPECT_NEAR(Core::GlobalTime::GTime, 3, 1e-3);
}

}  // namespace
