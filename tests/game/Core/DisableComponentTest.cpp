/*
 * Pins down the timed switch-off: `Disable()` turns `ToDisable` off, and it comes on again once
 * `TimeToDisable` of game time has passed. The fixture keeps the target and the `DisableComponent`
 * on separate objects, so one can be stopped without touching the other. Tests that measure time
 * begin with `StartSwitchOff`, which notes the moment that `Elapsed` and `RunUntilEnabled` count
 * from. The variants change the frame rate, the duration, the time scale and the fate of the
 * holder midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/Core/DisableComponent.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// Falls between frames at some of the tested rates: 0.25 / 0.02 is 12.5, so the target returns in
// the 13th frame, while steps of 0.05 hit it in exactly five.
constexpr float kReload = 0.25f;

// Counts how often it is switched on and off.
class Switchable : public engine::Component {
public:
    // Adding the component to an active object already counts one, so a single completed
    // switch-off reads two enables and one disable.
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class DisableFixture : public testing_support::EngineFixture {
protected:
    DisableFixture() {
        reload.ToDisable = &target;
        reload.TimeToDisable = kReload;
    }

    double Elapsed() const { return engine::Time::timeAsDouble() - start; }
    void StartSwitchOff() {
        start = engine::Time::timeAsDouble();
        reload.Disable();
    }
    // Runs until the target is on again; returns the game time the switch-off took.
    double RunUntilEnabled() {
        RunUntil([&] { return target.enabled(); }, 10, "the target's switch-on");
        return Elapsed();
    }
    // Switches the target off by hand and runs on: a switch-off still under way would switch it
    // back on when it ends.
    bool StaysOffByHand(float seconds = 1) {
        target.SetEnabled(false);
        RunFor(seconds);
        return !target.enabled();
    }

    // Members are initialised in this order: `target` needs `weapon`, `reload` needs `holder`, and
    // the constructor body needs both components.
    engine::SceneObject& weapon = Create("Weapon");
    Switchable& target = weapon.AddComponent<Switchable>();
    engine::SceneObject& holder = Create("Reloader");
    Core::DisableComponent& reload = holder.AddComponent<Core::DisableComponent>();
    double start = 0;
};

class FrameDeltaTest : public DisableFixture, public ::testing::WithParamInterface<float> {};

TEST_P(FrameDeltaTest, OffUntilTheFirstFrameInWhichTheTimeHasPassed) {
    SetFrameDelta(GetParam());
    // Starts the switch-off a few frames in, so a duration measured from time zero instead of from
    // the call would show up.
    Frames(3);
    StartSwitchOff();
    EXPECT_FALSE(target.enabled());

    RunUntil(
        [&] {
            // Fails both when the target returns too early and when it returns too late. With
            // steps of 0.1 s it must be off at 0.1 and 0.2 and on at 0.3. The tolerance covers
            // steps whose float sum lands a hair below 0.25.
            EXPECT_EQ(target.enabled(), Elapsed() >= kReload - kTimeTolerance)
                << "at " << Elapsed();
            return target.enabled();
        },
        1, "the target's switch-on");

    EXPECT_LT(Elapsed(), kReload + frameDelta() + kTimeTolerance);
    EXPECT_EQ(target.disables, 1);
    EXPECT_EQ(target.enables, 2);
    EXPECT_TRUE(StaysOffByHand());
}

INSTANTIATE_TEST_SUITE_P(Deltas, FrameDeltaTest, ::testing::Values(0.02f, 0.05f, 0.1f, 1 / 60.0f),
                         [](const auto& info) {
                             // Rounded because 1 / 0.02f need not be exactly 50, and a test name
                             // may not contain a decimal point.
                             return std::to_string(std::lround(1 / info.param)) + "FramesASecond";
                         });

using DisableComponentTest = DisableFixture;

TEST_F(DisableComponentTest, StartsWithNoDurationAndNoRunOnStart) {
    Core::DisableComponent& fresh = Create("Fresh").AddComponent<Core::DisableComponent>();
    EXPECT_EQ(fresh.TimeToDisable, 0);
    EXPECT_FALSE(fresh.RunOnStart);
}

TEST_F(DisableComponentTest, StaysOffWhileTimeStandsStill) {
    StartSwitchOff();
    engine::Time::setTimeScale(0);
    // Frames go on while game time does not. At normal scale these would last 2 s, eight times the
    // duration, so counting frames would switch the target on here.
    Frames(100);
    EXPECT_FALSE(target.enabled());

    engine::Time::setTimeScale(1);
    EXPECT_NEAR(RunUntilEnabled(), kReload, kDelta);
}

// Frame steps are floats: ten steps of 0.02 s fall a few billionths short of 0.2 s, and the
// switch-off still ends in the tenth frame, as a wait of 0.2 s does.
TEST_F(DisableComponentTest, SwitchOffOfWholeFramesEndsInItsLastFrame) {
    reload.TimeToDisable = 0.2f;
    StartSwitchOff();
    Frames(9);
    EXPECT_FALSE(target.enabled());
    Frames(1);
    EXPECT_TRUE(target.enabled());
}

class ZeroDurationTest : public DisableFixture, public ::testing::WithParamInterface<float> {};

TEST_P(ZeroDurationTest, SwitchesOffAndOnWithinTheSameCall) {
    reload.TimeToDisable = GetParam();

    reload.Disable();

    EXPECT_TRUE(target.enabled());
    // The counts show that the target really went off and on inside the call; its final state
    // alone would look the same if nothing had happened. No frame runs in between, and a negative
    // duration counts as already over.
    EXPECT_EQ(target.disables, 1);
    EXPECT_EQ(target.enables, 2);
    EXPECT_TRUE(StaysOffByHand());
}

INSTANTIATE_TEST_SUITE_P(Durations, ZeroDurationTest, ::testing::Values(0.0f, -1.0f),
                         [](const auto& info) { return info.param == 0 ? "Zero" : "Negative"; });

struct ChangeCase {
    const char* name;
    float initial;
    float changeAfter;
    float changed;
    // Chooses between `SetTimeToDisable` and writing the field directly; both must reach a
    // switch-off that is already running.
    bool throughSetter;
};

const ChangeCase kChanges[] = {
    {"LoweredBelowTheTimePassed", 1.0f, 0.3f, kReload, true},
    {"LoweredAboveTheTimePassed", 1.0f, 0.3f, 0.5f, false},
    {"Raised", kReload, 0.1f, 1.0f, false},
};

class DurationChangeTest : public DisableFixture,
                           public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DurationChangeTest, AppliesToTheSwitchOffUnderWay) {
    const ChangeCase& c = GetParam();
    reload.TimeToDisable = c.initial;
    StartSwitchOff();
    RunFor(c.changeAfter);
    ASSERT_FALSE(target.enabled());

    if (c.throughSetter) {
        reload.SetTimeToDisable(c.changed);
    } else {
        reload.TimeToDisable = c.changed;
    }

    // The new duration still counts from the start of the switch-off, but cannot end it before the
    // change is made. Lowering 1.0 to 0.25 after 0.3 s gives max(0.25, 0.3) = 0.3, lowering it to
    // 0.5 gives 0.5, and raising 0.25 to 1.0 after 0.1 s gives 1.0.
    double ends = std::max(c.changed, c.changeAfter);
    double took = RunUntilEnabled();
    EXPECT_GE(took, ends - kTimeTolerance);
    EXPECT_LT(took, ends + kDelta + kTimeTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationChangeTest, ::testing::ValuesIn(kChanges),
                         testing_support::CaseName());

TEST_F(DisableComponentTest, OverlappingSwitchOffsEndWithTheFirst) {
    reload.TimeToDisable = 0.5f;
    StartSwitchOff();
    RunFor(0.2);
    reload.Disable();

    EXPECT_NEAR(RunUntilEnabled(), 0.5, kDelta);
    // The second call found the target already off, so it caused no further `OnDisable`.
    EXPECT_EQ(target.disables, 1);
    // The second is still under way: it switches the target on again when it ends.
    target.SetEnabled(false);
    // `Elapsed` still counts from the first call: the second began at 0.2 and lasts 0.5, hence
    // 0.7.
    EXPECT_NEAR(RunUntilEnabled(), 0.7, kDelta);
    EXPECT_TRUE(StaysOffByHand());
}

class RunOnStartTest : public DisableFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RunOnStartTest, SwitchesOffOnEveryEnableOnlyWhenAsked) {
    const bool runOnStart = GetParam();
    engine::SceneObject& reloader = Create("Starter");
    // Kept inactive while the fields are filled in, because enabling is what triggers the run and
    // it needs its target and duration by then.
    reloader.SetActive(false);
    auto& starter = reloader.AddComponent<Core::DisableComponent>();
    starter.ToDisable = &target;
    starter.TimeToDisable = kReload;
    starter.RunOnStart = runOnStart;

    reloader.SetActive(true);
    EXPECT_EQ(target.enabled(), !runOnStart);
    RunFor(0.3);
    EXPECT_TRUE(target.enabled());

    // A fresh enable runs the switch-off again, so `RunOnStart` is not limited to the first start;
    // that is why two disables are expected below.
    starter.SetEnabled(false);
    starter.SetEnabled(true);
    EXPECT_EQ(target.enabled(), !runOnStart);
    EXPECT_EQ(target.disables, runOnStart ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Both, RunOnStartTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RunOnStart" : "NotOnStart"; });

struct StopCase {
    const char* name;
    void (*stop)(engine::SceneObject& holder);
    // Brings the switch back; nullptr where it cannot come back.
    void (*comeBack)(engine::SceneObject& holder);
};

const StopCase kStops[] = {
    {"Deactivated", [](engine::SceneObject& o) { o.SetActive(false); },
     [](engine::SceneObject& o) { o.SetActive(true); }},
    {"Destroyed", [](engine::SceneObject& o) { engine::Engine::Get().Destroy(o); }, nullptr},
};

class StoppedTest : public DisableFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedTest, GoingOfTheSwitchLeavesTheTargetOff) {
    StartSwitchOff();
    Frames(2);

    // After the "Destroyed" case neither `holder` nor `reload` may be used again, which is why
    // that case has no `comeBack`.
    GetParam().stop(holder);
    RunFor(1);

    EXPECT_FALSE(target.enabled());

    // The switch-off it stopped never resumes.
    if (GetParam().comeBack != nullptr) {
        GetParam().comeBack(holder);
        RunFor(1);
        EXPECT_FALSE(target.enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppedTest, ::testing::ValuesIn(kStops),
                         testing_support::CaseName());

TEST_F(DisableComponentTest, MissingTargetIsReportedInTheLog) {
    ExpectEscapedExceptions(1);
    reload.ToDisable = nullptr;

    // The failure does not reach this caller: it ends in the log with the field's name, and the
    // target stays as it was.
    reload.Disable();

    EXPECT_TRUE(log.contains("ToDisable"));
    EXPECT_TRUE(target.enabled());
}

}  // namespace
