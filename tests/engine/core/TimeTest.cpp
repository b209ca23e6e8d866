/*
 * Checks how real frame lengths become game time, and how running by time turns into whole frames.
 * The length given to a frame is held between zero and a third of a second and then multiplied by
 * the time scale; the result feeds the game clock and the fixed steps. The helper system and
 * component count their calls, and the tests compare those counts and the frame count with the
 * expected sums.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using engine::Time;

struct DeltaCase {
    const char* name;
    float realDelta;
    float timeScale;
    float expectedReal;
    float expectedGame;
};

class DeltaTest : public testing_support::EngineFixture,
                  public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(DeltaTest, GameDeltaIsTheCappedRealDeltaTimesTheScale) {
    const DeltaCase& c = GetParam();
    Time::setTimeScale(c.timeScale);
    engine.RunFrames(2, c.realDelta);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.expectedReal);
    EXPECT_FLOAT_EQ(Time::deltaTime(), c.expectedGame);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2 * c.expectedReal);
    EXPECT_FLOAT_EQ(Time::time(), 2 * c.expectedGame);
}

// The cap comes before the scale: a frame of 1 s at scale 2 is cut to 1/3 and then doubled to 2/3,
// beyond the cap itself. A negative frame counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeltaTest,
    ::testing::Values(DeltaCase{"RealTime", 0.02f, 1, 0.02f, 0.02f},
                      DeltaCase{"SlowMotion", 0.02f, 0.5f, 0.02f, 0.01f},
                      DeltaCase{"Frozen", 0.05f, 0, 0.05f, 0},
                      DeltaCase{"LongFrameIsCapped", 1.0f, 1, 1.0f / 3, 1.0f / 3},
                      DeltaCase{"CappedThenScaled", 1.0f, 2, 1.0f / 3, 2.0f / 3},
                      DeltaCase{"NegativeFrameIsNone", -1.0f, 1, 0, 0}),
    testing_support::CaseName());

using TimeScaleTest = testing_support::EngineFixture;

TEST_F(TimeScaleTest, NegativeScaleIsZero) {
    Time::setTimeScale(-2);
    EXPECT_EQ(Time::timeScale(), 0);
}

using TimeRunTest = testing_support::EngineFixture;

TEST_F(TimeRunTest, RunSecondsRunsWholeFramesCoveringTheSpan) {
    // 1 / 0.02 is 50 frames, 0.5 s at 60 a second adds 30, and a span shorter than one frame still
    // costs a whole one: 50, 80, 81.
    engine.RunSeconds(1, 0.02f);
    EXPECT_EQ(Time::frameCount(), 50);
    engine.RunSeconds(0.5f, 1.0f / 60);
    EXPECT_EQ(Time::frameCount(), 80);
    engine.RunSeconds(0.01f, 0.02f);
    EXPECT_EQ(Time::frameCount(), 81);
}

// The tests' own clock: sequences by time count the game time of the fixture's engine.
using FixtureClockTest = testing_support::EngineFixture;

TEST_F(FixtureClockTest, RunForRunsWholeFramesOfGameTime) {
    RunFor(1);
    EXPECT_EQ(Time::frameCount(), 50);
    RunFor(0.01);
    EXPECT_EQ(Time::frameCount(), 51);
    RunFor(0);
    EXPECT_EQ(Time::frameCount(), 51);
    // At half scale a frame of 0.02 s brings only 0.01 s of game time, so one second takes 100
    // frames: 51 + 100 = 151.
    Time::setTimeScale(0.5f);
    RunFor(1);
    EXPECT_EQ(Time::frameCount(), 151);
}

TEST_F(FixtureClockTest, RunForFailsWhileGameTimeStandsStill) {
    Time::setTimeScale(0);
    // The helper gives up after one frame without progress, since waiting on a clock that stands
    // still would never end.
    EXPECT_NONFATAL_FAILURE(RunFor(1), "game time stands still");
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(FixtureClockTest, RunUntilStopsAtTheFirstFrameInWhichTheConditionHolds) {
    // The condition is tried before the first frame, so one that already holds costs none.
    EXPECT_TRUE(RunUntil([] { return true; }, 1));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_TRUE(RunUntil([] { return Time::frameCount() == 7; }, 1));
    EXPECT_EQ(Time::frameCount(), 7);
}

TEST_F(FixtureClockTest, RunUntilFailsNamingWhatDidNotHoldOnceTheTimeoutHasPassed) {
    bool held = true;
    EXPECT_NONFATAL_FAILURE(held = RunUntil([] { return false; }, 0.5, "the impossible"),
                            "the impossible did not hold within 0.5 s of game time");
    EXPECT_FALSE(held);
    EXPECT_EQ(Time::frameCount(), 25);
}

// Counts the fixed steps it is given.
class StepCounter : public engine::EngineSystem {
public:
    void FixedStep(float dt) override {
        ++steps;
        lastDt = dt;
        // Read inside the step, since deltaTime shows the frame's own value again once the steps
        // are done.
        deltaDuringStep = Time::deltaTime();
    }
    int steps = 0;
    float lastDt = 0;
    float deltaDuringStep = 0;
};

// Counts its physics hooks.
class PhysicsCounter : public engine::Component {
public:
    int updates = 0;

protected:
    void PhysicsUpdate() override { ++updates; }
};

struct StepCase {
    const char* name;
    int frames;
    float realDelta;
    float timeScale;
    int steps;
};

class FixedStepTest : public testing_support::EngineFixture,
                      public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, TakesAStepOfFixedGameTimeForEveryOneThatCameDue) {
    const StepCase& c = GetParam();
    auto& counter = engine.AddSystem(std::make_unique<StepCounter>());
    EXPECT_EQ(engine.GetSystem<StepCounter>(), &counter);
    Time::setTimeScale(c.timeScale);
    engine.RunFrames(c.frames, c.realDelta);
    EXPECT_EQ(counter.steps, c.steps);
    // Without a step the counter's fields keep their initial zeros and would fail these
    // comparisons.
    if (c.steps > 0) {
        EXPECT_FLOAT_EQ(counter.lastDt, 0.02f);
        EXPECT_FLOAT_EQ(counter.deltaDuringStep, 0.02f);
        EXPECT_FLOAT_EQ(Time::deltaTime(), Time::unscaledDeltaTime() * c.timeScale);
    }
}

// Game time short of a step is carried to the next frame: three frames of 1/60 s make 0.05 s,
// which is two steps with 0.01 s left over. The capped frame gives 1/3 s, so 16 whole steps of
// 0.02 s.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(StepCase{"OnePerFrame", 10, 0.02f, 1, 10},
                                           StepCase{"SixtyFramesASecond", 3, 1.0f / 60, 1, 2},
                                           StepCase{"FiftyInASecond", 60, 1.0f / 60, 1, 50},
                                           StepCase{"TwoPerLongFrame", 5, 0.04f, 1, 10},
                                           StepCase{"SlowMotion", 10, 0.02f, 0.5f, 5},
                                           StepCase{"NoneWhileFrozen", 10, 0.02f, 0, 0},
                                           StepCase{"CappedFrame", 1, 1.0f, 1, 16},
                                           StepCase{"ShortFrameWaits", 1, 0.01f, 1, 0}),
                         testing_support::CaseName());

TEST_F(FixedStepTest, PhysicsHooksRunOncePerStepOnceStarted) {
    auto& component = Create("o").AddComponent<PhysicsCounter>();
    Frames(1);
    // The first frame adds nothing to the count; two frames of 0.04 s then bring two steps each,
    // which makes 4.
    engine.RunFrames(2, 0.04f);
    EXPECT_EQ(component.updates, 4);
    component.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(component.updates, 4);
}

// A plain TEST_F has no parameter, so GetParam must not be called here.
TEST_F(FixedStepTest, SystemsAreFoundByType) {
    EXPECT_EQ(engine.GetSystem<StepCounter>(), nullptr);
}

}  // namespace
