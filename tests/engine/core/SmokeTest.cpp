/*
 * Runs three frames through the fixture and checks that the engine counted three.
 */
#include "support/EngineFixture.h"

using testing_support::EngineFixture;

TEST_F(EngineFixture, RunsFrames) {
    Frames(3);
    EXPECT_EQ(engine::Time::frameCount(), 3);
}
