/*
 * Flies an object with a LinearMotionComponent for a known number of frames and compares its
 * displacement and the raises on its movement channel with expected values. MakeFlyer turns a
 * FlightCase into a placed, rotated and optionally wired object, and the RaiseLog attached to that
 * channel collects what is raised. The parameterised test covers whole flights, while the two
 * plain tests look at single raises and at a change of speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "RaiseLog.h"
#include "game/Core/LinearMotionComponent.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using movement_test::RaiseLog;

// One raise per frame of 0.02 s.
constexpr std::size_t kRaisesPerSecond = 50;

struct FlightCase {
    std::string name;
    float zDegrees;
    engine::Vec3 speed;
    bool withChannel;
    // Differs from speed when the object is turned, because speed is given in the object's own
    // axes: (0, -3, 0) turned by 90 degrees becomes (3, 0, 0).
    engine::Vec3 travelled;  // in one second, in world axes
    std::size_t raises;
};

void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class LinearMotionRecords : public testing_support::EngineFixture {
protected:
    Core::LinearMotionComponent& MakeFlyer(const FlightCase& c) {
        engine::SceneObject& object = Create("Meteor");
        object.setPosition(kStart);
        object.setRotation(engine::Quat::AboutZ(c.zDegrees));
        auto& motion = object.AddComponent<Core::LinearMotionComponent>();
        motion.Speed = c.speed;
        if (c.withChannel) {
            motion.ObjectMovedEvent = moved;
        }
        return motion;
    }

    static constexpr engine::Vec3 kStart{1, 2, 3};
    std::shared_ptr<Event::GameEvent> moved = std::make_shared<Event::GameEvent>("moved");
    // Must stay declared after moved, since members are initialised in order and this one is built
    // from that pointer.
    RaiseLog raises{moved};
};

class LinearMotionComponentTest : public LinearMotionRecords,
                                  public ::testing::WithParamInterface<FlightCase> {};

TEST_P(LinearMotionComponentTest, OneSecondOfFlight) {
    const FlightCase& c = GetParam();
    auto& motion = MakeFlyer(c);

    RunFor(1);

    // The start is subtracted because kStart is not the origin, so a component that set the
    // position instead of adding to it would fail.
    engine::Vec3 travelled = motion.sceneObject().position() - kStart;
    EXPECT_NEAR(travelled.x, c.travelled.x, 1e-4);
    EXPECT_NEAR(travelled.y, c.travelled.y, 1e-4);
    EXPECT_NEAR(travelled.z, c.travelled.z, 1e-4);
    EXPECT_EQ(raises.size(), c.raises);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearMotionComponentTest,
    ::testing::Values(
        FlightCase{"StraightUp", 0, {0, 3, 0}, true, {0, 3, 0}, kRaisesPerSecond},
        FlightCase{"AllThreeAxes", 0, {1, -2, 0.5f}, true, {1, -2, 0.5f}, kRaisesPerSecond},
        FlightCase{"MeteorTurnedQuarterFallsAlongWorldX",
                   90,
                   {0, -3, 0},
                   true,
                   {3, 0, 0},
                   kRaisesPerSecond},
        FlightCase{"HalfTurnReversesTheFlight", 180, {2, 0, 0}, true, {-2, 0, 0}, kRaisesPerSecond},
        FlightCase{"StandingStillStillRaises", 0, {0, 0, 0}, true, {0, 0, 0}, kRaisesPerSecond},
        FlightCase{"WithoutChannelFliesSilently", 0, {1, 0, 0}, false, {1, 0, 0}, 0}),
    testing_support::CaseName());

TEST_F(LinearMotionRecords, RaisesAfterMovingWithAFreshRecordOfItsOwn) {
    // The expected travel and raise count are left empty because MakeFlyer doesn't read them.
    auto& motion = MakeFlyer({"Up", 0, {0, 3, 0}, true, {}, 0});

    Frames(2);

    ASSERT_EQ(raises.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& raise = raises.raises[i];
        // A speed of 3 over a 0.02 s frame is 0.06, so the raises must see y at 2.06 and then
        // 2.12. A raise sent before the move would show 2.00 first.
        EXPECT_NEAR(raise.senderPosition.y, kStart.y + 0.06f * static_cast<float>(i + 1), 1e-5);
        EXPECT_EQ(raise.record->sender.tryGet(), &motion.sceneObject());
        EXPECT_EQ(raise.record->triggerEvent, nullptr);
        EXPECT_FLOAT_EQ(raise.record->time, raise.timeNow);
    }
    // Compares the record pointers, so one record reused and refilled for both raises would fail.
    EXPECT_NE(raises.raises[0].record, raises.raises[1].record);
}

TEST_F(LinearMotionRecords, SpeedChangedInFlightTakesEffectNextFrame) {
    auto& motion = MakeFlyer({"Right", 0, {2, 0, 0}, false, {}, 0});
    RunFor(0.5);
    // Half a second at 2 goes one unit right and half a second at -2 brings it back, so the flight
    // must end where it began.
    motion.Speed = {-2, 0, 0};
    RunFor(0.5);
    EXPECT_NEAR(motion.sceneObject().position().x, kStart.x, 1e-4);
}

}  // namespace
