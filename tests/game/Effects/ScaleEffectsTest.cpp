/*
 * Checks two effects that change an object's scale over a cycle, reading the scale at chosen game
 * times. In one the target is a share of the scale the object has when a cycle begins; in the
 * other it is a scale in its own right, and a second object is kept a fixed difference away from
 * the first. For both, scaleBack fits the way there and the way back into the one cycle time, so
 * each takes half of it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "game/Effects/CoordinatedScaleEffect.h"
#include "game/Effects/ShrinkEffect.h"
#include "support/CaseName.h"
#include "support/ExpectNear.h"

namespace {

using engine::Vec3;
using testing_support::ExpectNear;

// The axes differ, so that a result which mixed them up or used one number for all three would not
// pass.
const Vec3 kBase{2, 4, 1};

struct ShrinkCase {
    std::string name;
    bool scaleBack;
    bool continous;
    // Game times and the share of the base scale shown then.
    std::vector<std::pair<double, float>> curve;
};
// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const ShrinkCase& c, std::ostream* os) {
    *os << c.name;
}

class ShrinkCurveTest : public effects_test::EffectFixture,
                        public ::testing::WithParamInterface<ShrinkCase> {};

// One second per cycle towards half the scale.
TEST_P(ShrinkCurveTest, FollowsItsCycle) {
    const ShrinkCase& c = GetParam();
    auto& object = Create("Shrinking");
    object.setLocalScale(kBase);
    Add<ShrinkEffect>(object, [&](ShrinkEffect& e) {
        e.timeToShrink = 1;
        e.targetScale = 0.5f;
        e.scaleBack = c.scaleBack;
        e.continous = c.continous;
    });
    ExpectNear(object.localScale(), kBase);
    // RunTo only runs forward by the time still missing, so the times of a curve must rise.
    for (auto [time, share] : c.curve) {
        RunTo(time);
        SCOPED_TRACE(testing::Message() << "at " << time << " s");
        ExpectNear(object.localScale(), kBase * share);
    }
}

// One way, 0.2 s gives 1 - 0.5 * 0.2 = 0.9. There and back, 0.2 s is already 0.4 of the way down,
// so 1 - 0.5 * 0.4 = 0.8. A repeated cycle without the way back begins at the scale the last one
// left: 0.5, 0.25, 0.125.
INSTANTIATE_TEST_SUITE_P(
    Cycles, ShrinkCurveTest,
    ::testing::Values(
        ShrinkCase{"OnceDown", false, false, {{0.2, 0.9f}, {1, 0.5f}, {3, 0.5f}}},
        ShrinkCase{
            "DownAndBack", true, false, {{0.2, 0.8f}, {0.5, 0.5f}, {0.8, 0.8f}, {1, 1}, {2.5, 1}}},
        ShrinkCase{"DownAndBackForEver",
                   true,
                   true,
                   {{0.5, 0.5f}, {1, 1}, {1.5, 0.5f}, {2, 1}, {4.5, 0.5f}}},
        ShrinkCase{"HalvesInEveryCycle", false, true, {{1, 0.5f}, {2, 0.25f}, {3, 0.125f}}}),
    testing_support::CaseName());

using ShrinkEffectTest = effects_test::EffectFixture;

TEST_F(ShrinkEffectTest, ShrinksTheParentWhenAskedAndLeavesItself) {
    auto& parent = Create("Label");
    parent.setLocalScale(kBase);
    auto& child = Create("Effect", &parent);
    Add<ShrinkEffect>(child, [](ShrinkEffect& e) {
        e.timeToShrink = 1;
        e.targetScale = 0.5f;
        e.applyToParent = true;
    });
    RunTo(1);
    ExpectNear(parent.localScale(), kBase * 0.5f);
    ExpectNear(child.localScale(), {1, 1, 1});
}

TEST_F(ShrinkEffectTest, DisabledHalfwayKeepsItsScaleAndShrinksOnFromThereWhenEnabled) {
    auto& object = Create("Shrinking");
    object.setLocalScale(kBase);
    auto& effect = Add<ShrinkEffect>(object, [](ShrinkEffect& e) {
        e.timeToShrink = 1;
        e.targetScale = 0.5f;
    });
    RunTo(0.5);
    effect.SetEnabled(false);
    RunTo(2);
    // Half a cycle covers half the way from 1 to 0.5, hence 0.75; the time spent disabled adds
    // nothing.
    ExpectNear(object.localScale(), kBase * 0.75f);

    // Enabling begins a whole new cycle from 0.75, which ends at 0.75 * 0.5 = 0.375, rather than
    // finishing the old one at 0.5.
    effect.SetEnabled(true);
    RunTo(3);
    ExpectNear(object.localScale(), kBase * 0.375f);
}

TEST_F(ShrinkEffectTest, ACycleOfNoLengthRepeatsOncePerFrame) {
    auto& object = Create("Shrinking");
    Add<ShrinkEffect>(object, [](ShrinkEffect& e) {
        e.targetScale = 0.5f;
        e.continous = true;
    });
    // Three frames give four halvings, 0.5 to the fourth power or 0.0625: one as the effect comes
    // alive and one in each frame. Without a wait between cycles the loop would not end.
    Frames(3);
    ExpectNear(object.localScale(), Vec3{1, 1, 1} * 0.0625f, 1e-6f);
}

class CoordinatedScaleEffectTest : public effects_test::EffectFixture,
                                   public ::testing::WithParamInterface<bool> {
protected:
    const Vec3 kDiff{0.25f, 0.5f, 0};
    const Vec3 kTarget{1.5f, 1.5f, 1};
};

TEST_P(CoordinatedScaleEffectTest, TheOtherFollowsEveryFrameAndItStopsAfterOneCycle) {
    const bool scaleBack = GetParam();
    auto& object = Create("Button");
    auto& frame = Create("Frame");
    object.setLocalScale(kBase);
    auto& effect = Add<CoordinatedScaleEffect>(object, [&](CoordinatedScaleEffect& e) {
        e.Other = &frame;
        e.Diff = kDiff;
        e.timeToShrink = 1;
        e.targetScale = kTarget;
        e.scaleBack = scaleBack;
    });
    // Runs past the one-second cycle. The difference is checked here only while the effect is on;
    // the checks after the run cover the scales it leaves behind, one way {1.5, 1.5, 1} and {1.25,
    // 1, 1}.
    RunFor(1.5, [&] {
        if (effect.enabled()) {
            ExpectNear(frame.localScale(), object.localScale() - kDiff);
        }
    });
    EXPECT_FALSE(effect.enabled());
    ExpectNear(object.localScale(), scaleBack ? kBase : kTarget);
    ExpectNear(frame.localScale(), object.localScale() - kDiff);
}

TEST_P(CoordinatedScaleEffectTest, MidwayItStandsBetweenTheScales) {
    auto& object = Create("Button");
    auto& frame = Create("Frame");
    object.setLocalScale(kBase);
    Add<CoordinatedScaleEffect>(object, [&](CoordinatedScaleEffect& e) {
        e.Other = &frame;
        e.timeToShrink = 1;
        e.targetScale = kTarget;
        e.scaleBack = GetParam();
        e.continous = true;
    });
    // 0.3 s is 0.3 of a one-way cycle, but with the way back the target is due at 0.5 s, so the
    // share is 0.3 / 0.5 = 0.6.
    const float share = GetParam() ? 0.6f : 0.3f;
    RunTo(0.3);
    ExpectNear(object.localScale(), engine::Lerp(kBase, kTarget, share));
}

INSTANTIATE_TEST_SUITE_P(Back, CoordinatedScaleEffectTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AndBack" : "OneWay"; });

}  // namespace
