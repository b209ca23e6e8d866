#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/Core/DisableComponent.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kReload = 0.25f;
// Frame steps summed in floating point land within this of the exact sums.
constexpr double kSlack = 1e-6;

// Counts how often it is switched on and off.
class Switchable : public engine::Component {
public:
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
    // Steps frames until the target is on again; returns the game time the switch-off took.
    double RunUntilEnabled(float delta, int maxFrames = 500) {
        for (int i = 0; i < maxFrames && !target.enabled(); ++i) {
            engine.RunFrames(1, delta);
        }
        return Elapsed();
    }
    // Switches the target off by hand and runs on: a switch-off still under way would switch it
    // back on when it ends.
    bool StaysOffByHand(float seconds = 1) {
        target.SetEnabled(false);
        Seconds(seconds);
        return !target.enabled();
    }

    engine::SceneObject& weapon = Create("Weapon");
    Switchable& target = weapon.AddComponent<Switchable>();
    engine::SceneObject& holder = Create("Reloader");
    Core::DisableComponent& reload = holder.AddComponent<Core::DisableComponent>();
    double start = 0;
};

class FrameDeltaTest : public DisableFixture, public ::testing::WithParamInterface<float> {};

TEST_P(FrameDeltaTest, OffUntilTheFirstFrameInWhichTheTimeHasPassed) {
    const float delta = GetParam();
    Frames(3);
    StartSwitchOff();
    EXPECT_FALSE(target.enabled());

    for (int i = 0; i < 100 && !target.enabled(); ++i) {
        engine.RunFrames(1, delta);
        EXPECT_EQ(target.enabled(), Elapsed() >= kReload - kSlack) << "at " << Elapsed();
    }

    EXPECT_TRUE(target.enabled());
    EXPECT_LT(Elapsed(), kReload + delta + kSlack);
    EXPECT_EQ(target.disables, 1);
    EXPECT_EQ(target.enables, 2);
    EXPECT_TRUE(StaysOffByHand());
}

INSTANTIATE_TEST_SUITE_P(Deltas, FrameDeltaTest, ::testing::Values(0.02f, 0.05f, 0.1f, 1 / 60.0f));

using DisableComponentTest = DisableFixture;

TEST_F(DisableComponentTest, StartsWithNoDurationAndNoRunOnStart) {
    Core::DisableComponent& fresh = Create("Fresh").AddComponent<Core::DisableComponent>();
    EXPECT_EQ(fresh.TimeToDisable, 0);
    EXPECT_FALSE(fresh.RunOnStart);
}

TEST_F(DisableComponentTest, StaysOffWhileTimeStandsStill) {
    StartSwitchOff();
    engine::Time::setTimeScale(0);
    Frames(100);
    EXPECT_FALSE(target.enabled());

    engine::Time::setTimeScale(1);
    EXPECT_NEAR(RunUntilEnabled(kDelta), kReload, kDelta);
}

class ZeroDurationTest : public DisableFixture, public ::testing::WithParamInterface<float> {};

TEST_P(ZeroDurationTest, SwitchesOffAndOnWithinTheSameCall) {
    reload.TimeToDisable = GetParam();

    reload.Disable();

    EXPECT_TRUE(target.enabled());
    EXPECT_EQ(target.disables, 1);
    EXPECT_EQ(target.enables, 2);
    EXPECT_TRUE(StaysOffByHand());
}

INSTANTIATE_TEST_SUITE_P(Durations, ZeroDurationTest, ::testing::Values(0.0f, -1.0f));

struct ChangeCase {
    const char* name;
    float initial;
    float changeAfter;
    float changed;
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
    Seconds(c.changeAfter);
    ASSERT_FALSE(target.enabled());

    if (c.throughSetter) {
        reload.SetTimeToDisable(c.changed);
    } else {
        reload.TimeToDisable = c.changed;
    }

    double ends = std::max(c.changed, c.changeAfter);
    double took = RunUntilEnabled(kDelta);
    EXPECT_GE(took, ends - kSlack);
    EXPECT_LT(took, ends + kDelta + kSlack);
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisableComponentTest, OverlappingSwitchOffsEndWithTheFirst) {
    reload.TimeToDisable = 0.5f;
    StartSwitchOff();
    Seconds(0.2f);
    reload.Disable();

    EXPECT_NEAR(RunUntilEnabled(kDelta), 0.5, kDelta);
    EXPECT_EQ(target.disables, 1);
    // The second is still under way: it switches the target on again when it ends.
    target.SetEnabled(false);
    EXPECT_NEAR(RunUntilEnabled(kDelta), 0.7, kDelta);
    EXPECT_TRUE(StaysOffByHand());
}

class RunOnStartTest : public DisableFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RunOnStartTest, SwitchesOffOnEveryEnableOnlyWhenAsked) {
    const bool runOnStart = GetParam();
    engine::SceneObject& reloader = Create("Starter");
    reloader.SetActive(false);
    auto& starter = reloader.AddComponent<Core::DisableComponent>();
    starter.ToDisable = &target;
    starter.TimeToDisable = kReload;
    starter.RunOnStart = runOnStart;

    reloader.SetActive(true);
    EXPECT_EQ(target.enabled(), !runOnStart);
    Seconds(0.3f);
    EXPECT_TRUE(target.enabled());

    starter.SetEnabled(false);
    starter.SetEnabled(true);
    EXPECT_EQ(target.enabled(), !runOnStart);
    EXPECT_EQ(target.disables, runOnStart ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Both, RunOnStartTest, ::testing::Bool());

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

    GetParam().stop(holder);
    Seconds(1);

    EXPECT_FALSE(target.enabled());

    // The switch-off it stopped never resumes.
    if (GetParam().comeBack != nullptr) {
        GetParam().comeBack(holder);
        Seconds(1);
        EXPECT_FALSE(target.enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppedTest, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisableComponentTest, MissingTargetIsReportedInTheLog) {
    reload.ToDisable = nullptr;

    reload.Disable();

    EXPECT_EQ(log.count(engine::LogKind::Exception), 1);
    EXPECT_TRUE(target.enabled());
}

}  // namespace
