/*
 * Checks `GlobalTime::GTime`, one static value shared by all clocks: a starting clock sets it to
 * 0, and each enabled clock then adds the game time of every frame. Two clocks therefore make it
 * run twice as fast, and a time scale of zero freezes it. The fixture first writes a stale value,
 * so a missing reset cannot go unnoticed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "game/Core/GlobalTime.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// A value that no clock would reach in these runs, to see that starting resets it.
constexpr float kStale = 1000.0f;

class GlobalTimeFixture : public testing_support::EngineFixture {
protected:
    GlobalTimeFixture() { Core::GlobalTime::GTime = kStale; }

    Core::GlobalTime& Clock(bool enabled = true) {
        engine::SceneObject& o = Create("Clock");
        // Inactive until `enabled` is chosen, so a clock meant to be disabled is not enabled even
        // for a moment.
        o.SetActive(false);
        auto& clock = o.AddComponent<Core::GlobalTime>();
        clock.SetEnabled(enabled);
        o.SetActive(true);
        return clock;
    }
};

struct RateCase {
    std::string name;
    float timeScale;
    int enabledClocks;
    int disabledClocks;
};
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class GlobalTimeRateTest : public GlobalTimeFixture,
                           public ::testing::WithParamInterface<RateCase> {};

TEST_P(GlobalTimeRateTest, AddsTheGameTimeOncePerEnabledClock) {
    const RateCase& c = GetParam();
    for (int i = 0; i < c.enabledClocks + c.disabledClocks; ++i) {
        // The enabled clocks come first: with one of each, index 0 is on and index 1 is off.
        Clock(i < c.enabledClocks);
    }
    const double start = engine::Time::timeAsDouble();
    Frames(10);
    const double first = engine::Time::timeAsDouble() - start;
    // With two clocks, ten frames of 0.02 s give 0.4. This holds because both start before either
    // adds; a later reset would swallow the first clock's opening step.
    EXPECT_NEAR(Core::GlobalTime::GTime, c.enabledClocks * first, kTimeTolerance)
        << "from 0 on start";

    // From here the rate is measured as a difference, since the time scale changes midway. At a
    // scale of 0.5, thirty frames add 0.3.
    const float before = Core::GlobalTime::GTime;
    const double resume = engine::Time::timeAsDouble();
    engine::Time::setTimeScale(c.timeScale);
    Frames(30);
    const double gameTime = engine::Time::timeAsDouble() - resume;

    EXPECT_NEAR(gameTime, 30 * kDelta * c.timeScale, kTimeTolerance);
    EXPECT_NEAR(Core::GlobalTime::GTime - before, c.enabledClocks * gameTime, kTimeTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalTimeRateTest,
                         ::testing::Values(RateCase{"OneClock", 1, 1, 0},
                                           RateCase{"SlowMotion", 0.5f, 1, 0},
                                           RateCase{"FrozenAtTimeScaleZero", 0, 1, 0},
                                           RateCase{"TwoClocksDoubleSpeed", 1, 2, 0},
                                           RateCase{"DisabledClockAddsNothing", 1, 1, 1}),
                         testing_support::CaseName());

using GlobalTimeTest = GlobalTimeFixture;

TEST_F(GlobalTimeTest, KeepsItsValueUntilTheStart) {
    Clock();

    EXPECT_EQ(Core::GlobalTime::GTime, kStale) << "no start before the first frame";
    Frames(1);
    // The reset and the first addition fall in the same frame, so the value is one step, not zero.
    EXPECT_NEAR(Core::GlobalTime::GTime, kDelta, kTimeTolerance);
}

TEST_F(GlobalTimeTest, LaterClockRestartsTheSharedValue) {
    Clock();
    Frames(20);

    Clock();
    Frames(5);

    // The second clock's start discards the 0.4 s gathered so far; then both add for five frames,
    // 2 x 5 x 0.02 = 0.2.
    EXPECT_NEAR(Core::GlobalTime::GTime, 2 * 5 * kDelta, kTimeTolerance);
}

TEST_F(GlobalTimeTest, KeepsItsValueBetweenScenesUntilAnotherClockStarts) {
    engine.RegisterScene(0, "menu", [](engine::Scene&) {});
    engine.RegisterScene(2, "play", [](engine::Scene& scene) {
        scene.CreateObject("Clock").AddComponent<Core::GlobalTime>();
    });
    engine.LoadSceneNow(2);
    Frames(25);
    const float played = Core::GlobalTime::GTime;

    engine.LoadSceneNow(0);
    Frames(10);
    // Exact equality is right here: the menu has no clock, so nothing writes the value.
    EXPECT_EQ(Core::GlobalTime::GTime, played);

    engine.LoadSceneNow(2);
    Frames(3);
    EXPECT_NEAR(Core::GlobalTime::GTime, 3 * kDelta, kTimeTolerance);
}

}  // namespace
