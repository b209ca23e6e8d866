/*
 * Checks the effects that shake, turn, tilt, float or scale an object, by letting game time pass
 * and reading the object's pose at chosen moments. Effects go on through the fixture's Add, which
 * sets their values while the object is inactive, so the first step taken on coming alive already
 * uses them; that is why some tests expect a change before a frame has run. The last test runs six
 * effects side by side and stops the game clock. The time scale it sets is global, and the
 * fixture's destructor puts it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "EffectFixture.h"
#include "game/Core/MockMovementController.h"
#include "game/Effects/CoordinatedScaleEffect.h"
#include "game/Effects/LevitateComponent.h"
#include "game/Effects/RotationEffect.h"
#include "game/Effects/ShiverEffect.h"
#include "game/Effects/ShrinkEffect.h"
#include "game/Effects/SingleRotationEffect.h"
#include "game/Effects/TiltEffect.h"
#include "support/ExpectNear.h"

namespace {

using engine::Vec3;
using testing_support::ExpectNear;

float ZDegrees(const engine::SceneObject& o) {
    return o.localRotation().zDegrees();
}

using ShiverEffectTest = effects_test::EffectFixture;

TEST_F(ShiverEffectTest, ShakesWithinItsReachThenRestsAtTheOriginSwitchedOff) {
    auto& parent = Create("Explosion");
    // The parent stands away from the world's origin, so that a rest at the local origin, checked
    // at the end, differs from one at the world's.
    parent.setPosition({5, 5, 0});
    auto& burst = Create("Burst", &parent);
    const Vec3 start{0.3f, -0.2f, 0};
    burst.setLocalPosition(start);
    auto& shiver = Add<ShiverEffect>(burst, [](ShiverEffect& e) { e.multiplier = 2; });

    // The multiplier of 2 turns a shift of 0.05 into 0.1. The first jump is made while the effect
    // is being added, and is measured from where the burst stood.
    const float reach = 2 * 0.05f;
    EXPECT_NEAR((burst.localPosition() - start).length(), reach, 1e-5f) << "jumps at once";
    float farthest = 0;
    RunFor(0.45, [&] { farthest = std::max(farthest, (burst.localPosition() - start).length()); });
    EXPECT_TRUE(shiver.enabled()) << "ten halves of 0.05 s";
    EXPECT_LE(farthest, 2 * reach + 1e-5f);

    // The ten halves take 0.5 s: the effect is still on at 0.45 s and off by 0.65 s. It ends at
    // the local origin, not back at the place where the burst started.
    RunFor(0.2);
    EXPECT_FALSE(shiver.enabled());
    EXPECT_EQ(burst.localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ShiverEffectTest, ContinuousShakesGoOnUntilDisabledAndStayWhereTheyStood) {
    auto& burst = Create("Burst");
    auto& shiver = Add<ShiverEffect>(burst, [](ShiverEffect& e) { e.continous = true; });
    RunFor(2);
    EXPECT_TRUE(shiver.enabled());
    shiver.SetEnabled(false);
    // Read after the disable, since the place where a shake is cut off is not known beforehand;
    // what counts is that the burst no longer moves from it.
    const Vec3 left = burst.localPosition();
    RunFor(0.5);
    EXPECT_EQ(burst.localPosition(), left);
}

TEST_F(ShiverEffectTest, HalvesOfNoLengthStillEndAndContinuousOnesWaitForFrames) {
    auto& once = Create("Once");
    auto& single = Add<ShiverEffect>(once, [](ShiverEffect& e) { e.deltaT = 0; });
    auto& ever = Create("ForEver");
    // With halves of no length the clock never makes this shake wait. Unless it gives way once per
    // frame it would loop for ever inside one call, so the mere fact that the test finishes is its
    // check.
    Add<ShiverEffect>(ever, [](ShiverEffect& e) {
        e.deltaT = 0;
        e.continous = true;
    });
    Frames(3);
    EXPECT_FALSE(single.enabled());
    EXPECT_EQ(once.localPosition(), (Vec3{0, 0, 0}));
}

using RotationEffectTest = effects_test::EffectFixture;

TEST_F(RotationEffectTest, TurnsByTheGameTimeAndAddsUp) {
    auto& object = Create("Meteor");
    object.setLocalRotation(engine::Quat::AboutZ(10));
    Add<RotationEffect>(object, [](RotationEffect& e) { e.DegPerSec = 45; });
    RunFor(1);
    // The turn adds to the 10 degrees already there: 10 + 45 = 55 after one second, 55 + 45 = 100
    // after two.
    EXPECT_NEAR(ZDegrees(object), 55, 1e-2f);
    RunFor(1);
    EXPECT_NEAR(ZDegrees(object), 100, 1e-2f);
}

using SingleRotationEffectTest = effects_test::EffectFixture;

TEST_F(SingleRotationEffectTest, EveryEnableTurnsFurther) {
    auto& object = Create("Star");
    auto& turn = Add<SingleRotationEffect>(object, [](SingleRotationEffect& e) { e.Deg = 90; });
    EXPECT_NEAR(ZDegrees(object), 90, 1e-3f);
    turn.SetEnabled(false);
    turn.SetEnabled(true);
    // Half a turn can be read as 180 or as -180 degrees, so only its size is compared.
    EXPECT_NEAR(std::fabs(ZDegrees(object)), 180, 1e-3f);
}

TEST_F(SingleRotationEffectTest, RandomAnglesComeFromOneGeneratorSharedByAll) {
    std::vector<float> angles;
    for (int i = 0; i < 4; ++i) {
        auto& object = Create("Star");
        Add<SingleRotationEffect>(object, [](SingleRotationEffect& e) {
            e.Deg = 90;
            e.Random = true;
        });
        angles.push_back(ZDegrees(object));
    }
    // If the instances each began a generator of their own from the same seed, all four angles
    // would be equal.
    for (std::size_t i = 1; i < angles.size(); ++i) {
        EXPECT_NE(angles[i], angles[0]) << "each instance draws the next number";
    }
}

class TiltEffectTest : public effects_test::EffectFixture {
protected:
    // The effect shares the fixture's input, so a test steers by changing Direction while the
    // effect runs.
    TiltEffect& Tilt(engine::SceneObject& object) {
        return Add<TiltEffect>(object, [this](TiltEffect& e) {
            e.controller = input;
            e.tilt = 10;
            e.timeToTilt = 0.2f;
        });
    }
    std::shared_ptr<Core::MockMovementController> input =
        std::make_shared<Core::MockMovementController>("Steering");
};

TEST_F(TiltEffectTest, LeansClockwiseWhenMovingRightAndStandsUprightWhenDisabled) {
    auto& ship = Create("Ship");
    auto& tilt = Tilt(ship);
    Frames(5);
    EXPECT_EQ(ship.rotation(), engine::Quat::Identity());

    input->Direction = 1;
    Frames(2);
    // Two frames into an ease of 0.2 s the ship must have left 0 without having reached -10.
    // Moving right gives a negative angle about Z, which is clockwise.
    const float eased = ZDegrees(ship);
    EXPECT_LT(eased, 0);
    EXPECT_GT(eased, -10);
    RunFor(0.2);
    EXPECT_NEAR(ZDegrees(ship), -10, 1e-3f);
    RunFor(1);
    EXPECT_NEAR(ZDegrees(ship), -10, 1e-3f);

    // Seen in the next frame, which starts the new lean.
    input->Direction = -0.5f;
    Frames(1);
    RunFor(0.2);
    // The angle is the direction times the tilt with its sign turned: -(-0.5 * 10) = 5.
    EXPECT_NEAR(ZDegrees(ship), 5, 1e-3f);

    // Upright comes from the disable itself, as no frame runs before the check.
    tilt.SetEnabled(false);
    EXPECT_EQ(ship.rotation(), engine::Quat::Identity());
}

using LevitateComponentTest = effects_test::EffectFixture;

TEST_F(LevitateComponentTest, FloatsOneLegPerPeriodAndKeepsItsLegAcrossADisable) {
    auto& powerup = Create("Powerup");
    const Vec3 start{1, 2, 0};
    powerup.setLocalPosition(start);
    auto& levitate = Add<LevitateComponent>(powerup, [](LevitateComponent& e) {
        e.Amplitude = {0, 0.2f, 0};
        e.TimeToLevitate = 1;
    });
    // Its legs count from its start, in the first frame.
    Frames(1);
    const double t0 = Now();
    // Legs of one second lead up and down in turn: 0.1 above the start at 0.5 s, 0.2 at 1 s, back
    // at 2 s and up again at 3 s.
    RunTo(t0 + 0.5);
    ExpectNear(powerup.localPosition(), start + Vec3{0, 0.1f, 0});
    RunTo(t0 + 1);
    ExpectNear(powerup.localPosition(), start + Vec3{0, 0.2f, 0});
    RunTo(t0 + 2);
    ExpectNear(powerup.localPosition(), start);
    RunTo(t0 + 3);
    ExpectNear(powerup.localPosition(), start + Vec3{0, 0.2f, 0});

    // Disabled halfway down the leg that lasts from 3 s to 4 s. The clock goes on meanwhile, so at
    // 5 s that leg's time is over, and the first frame after enabling shows its end, the start
    // position.
    RunTo(t0 + 3.5);
    levitate.SetEnabled(false);
    RunTo(t0 + 5);
    levitate.SetEnabled(true);
    Frames(1);
    ExpectNear(powerup.localPosition(), start, 1e-3f);
}

using FrozenTimeTest = effects_test::EffectFixture;

// Their sequences go on every frame, but the game clock does not move.
TEST_F(FrozenTimeTest, WithTheTimeScaleAtZeroNoMotionEffectMoves) {
    auto input = std::make_shared<Core::MockMovementController>("Steering");
    input->Direction = 1;
    std::vector<engine::SceneObject*> objects;
    // Keeps a list of the objects whose poses are compared; the scale effect's Other is not among
    // them.
    auto object = [&](const char* name) -> engine::SceneObject& {
        auto& o = Create(name);
        objects.push_back(&o);
        return o;
    };
    auto& other = Create("Other");
    Add<ShrinkEffect>(object("Shrink"), [](ShrinkEffect& e) {
        e.timeToShrink = 1;
        e.targetScale = 0.5f;
        e.continous = true;
    });
    Add<CoordinatedScaleEffect>(object("Coordinated"), [&](CoordinatedScaleEffect& e) {
        e.Other = &other;
        e.timeToShrink = 1;
        e.targetScale = {2, 2, 2};
    });
    Add<ShiverEffect>(object("Shiver"), [](ShiverEffect& e) { e.continous = true; });
    Add<RotationEffect>(object("Rotation"), [](RotationEffect& e) { e.DegPerSec = 90; });
    Add<TiltEffect>(object("Tilt"), [&](TiltEffect& e) {
        e.controller = input;
        e.tilt = 10;
        e.timeToTilt = 0.2f;
    });
    Add<LevitateComponent>(object("Levitate"), [](LevitateComponent& e) {
        e.Amplitude = {0, 1, 0};
        e.TimeToLevitate = 1;
    });
    // Midway through every curve, the tilt still easing in.
    RunFor(0.1);

    engine::Time::setTimeScale(0);
    // Holds all three parts for each object, so an effect that disturbed a part it does not drive
    // would show too.
    struct Pose {
        Vec3 position, scale;
        engine::Quat rotation;
    };
    std::vector<Pose> before;
    for (auto* o : objects) {
        before.push_back({o->localPosition(), o->localScale(), o->localRotation()});
    }
    // The comparison below is exact, so even a tiny step per frame would be noticed.
    Frames(60);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(objects[i]->name());
        EXPECT_EQ(objects[i]->localPosition(), before[i].position);
        EXPECT_EQ(objects[i]->localScale(), before[i].scale);
        EXPECT_EQ(objects[i]->localRotation(), before[i].rotation);
    }
}

}  // namespace
