/*
 * Checks how the two movers carry a ship along x under a controller's direction, between two
 * marker objects, and how they raise an event on the way. The fixture builds the ship, the
 * markers, the controller and the channel, and a log on that channel notes each raise. A case sets
 * the controller, makes the mover, runs frames, then compares the position and the number of
 * raises. The time scale is global state, so the fixture puts it back to 1 after each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "RaiseLog.h"
#include "engine/core/Time.h"
#include "game/Core/ControllerDrivenMover.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/MovementComponent.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace {

using movement_test::RaiseLog;

// The markers' y and z differ from those of the starting points, so a ship that snaps onto the
// marker's whole position can be told from one that merely has its x held at the limit.
constexpr engine::Vec3 kLeftMarker{-5, 1, 2};
constexpr engine::Vec3 kRightMarker{5, -1, -2};
// One second of frames of the fixture's delta: counted in frames, as some cases stand the game
// time still.
constexpr int kSecond = 50;

// Both movers must behave alike, so every case runs on each of them.
enum class MoverKind { Movement, SpaceShip };

std::string NameOf(MoverKind kind) {
    return kind == MoverKind::Movement ? "MovementComponent" : "SpaceShipMovementComponent";
}

// Both components derive from ControllerDrivenMover, so the cases can fill in and drive either one
// through the returned reference. The object keeps the component; the reference is only good while
// the object lives.
Core::ControllerDrivenMover& AddMover(engine::SceneObject& object, MoverKind kind) {
    if (kind == MoverKind::Movement) {
        return object.AddComponent<Core::MovementComponent>();
    }
    return object.AddComponent<Core::SpaceShipMovementComponent>();
}

class MoverFixture : public testing_support::EngineFixture {
protected:
    void TearDown() override { engine::Time::setTimeScale(1); }

    Core::ControllerDrivenMover& MakeMover(MoverKind kind, float speed, engine::Vec3 start) {
        engine::SceneObject& left = Create("LeftLimit");
        left.setPosition(kLeftMarker);
        engine::SceneObject& right = Create("RightLimit");
        right.setPosition(kRightMarker);
        engine::SceneObject& ship = Create("Ship");
        ship.setPosition(start);
        // The fields are filled in after the component is added, so a case must finish this call
        // before it runs its first frame.
        Core::ControllerDrivenMover& mover = AddMover(ship, kind);
        mover.controller = controller;
        mover.Speed = speed;
        mover.LeftLimit = &left;
        mover.RightLimit = &right;
        mover.ObjectMovedEvent = moved;
        return mover;
    }

    std::shared_ptr<Core::MockMovementController> controller =
        std::make_shared<Core::MockMovementController>("controller");
    // Must stay above the log: members are built in the order of declaration, and the log
    // registers on this channel in its constructor. On the way out the log goes first and
    // unregisters.
    std::shared_ptr<Event::GameEvent> moved = std::make_shared<Event::GameEvent>("moved");
    RaiseLog raises{moved};
};

using testing_support::ExpectNear;

struct SteerCase {
    std::string name;
    float speed;
    float direction;
    float timeScale;
    engine::Vec3 start;
    engine::Vec3 after;  // where the mover stands after one second
    std::size_t raises;  // in that second
};

void PrintTo(const SteerCase& c, std::ostream* os) {
    *os << c.name;
}

class MoverSteering : public MoverFixture,
                      public ::testing::WithParamInterface<std::tuple<MoverKind, SteerCase>> {};

TEST_P(MoverSteering, OneSecondOfSteering) {
    const auto& [kind, c] = GetParam();
    engine::Time::setTimeScale(c.timeScale);
    controller->Direction = c.direction;
    Core::ControllerDrivenMover& mover = MakeMover(kind, c.speed, c.start);

    Frames(kSecond);

    ExpectNear(mover.sceneObject().position(), c.after);
    EXPECT_EQ(raises.size(), c.raises);
}

// Two kinds times nine cases make 18 runs. ThreeQuartersLeftAtSpeedFive moves 5 * -0.75 * 1 s =
// -3.75, from 1 to -2.75. RunsIntoLeftMarker covers 0.1 a frame, reaches -5 from -4 after about 10
// frames and stays on the marker, yet raises in all 50. A zero answer raises nothing, while a
// paused game raises without moving.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoverSteering,
    ::testing::Combine(
        ::testing::Values(MoverKind::Movement, MoverKind::SpaceShip),
        ::testing::Values(
            SteerCase{"AnswerZeroBetweenLimits", 5, 0, 1, {1, 0, 0}, {1, 0, 0}, 0},
            SteerCase{"AnswerZeroOutsideLimitsIsLeftAlone", 5, 0, 1, {-9, 0, 0}, {-9, 0, 0}, 0},
            SteerCase{
                "ThreeQuartersLeftAtSpeedFive", 5, -0.75f, 1, {1, 0, 0}, {-2.75f, 0, 0}, kSecond},
            SteerCase{"FullRightKeepsHeight", 2, 1, 1, {0, 0.5f, 0.25f}, {2, 0.5f, 0.25f}, kSecond},
            SteerCase{"PausedStandsButRaises", 5, 1, 0, {1, 0, 0}, {1, 0, 0}, kSecond},
            SteerCase{
                "AtLeftMarkerSteeredLeftSnapsOntoIt", 5, -1, 1, {-5, 0, 0}, kLeftMarker, kSecond},
            SteerCase{"RunsIntoLeftMarker", 5, -1, 1, {-4, 0, 0}, kLeftMarker, kSecond},
            SteerCase{
                "AtRightMarkerSteeredRightSnapsOntoIt", 5, 1, 1, {5, 0, 0}, kRightMarker, kSecond},
            SteerCase{
                "PausedOnLeftMarkerXIsNotSnapped", 5, -1, 0, {-5, 0, 0}, {-5, 0, 0}, kSecond})),
    [](const auto& info) {
        // GoogleTest wants unique names made of letters, digits and underscores, so the kind goes
        // in front of the case name: SpaceShipMovementComponent_RunsIntoLeftMarker.
        return NameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

class MoverBehaviour : public MoverFixture, public ::testing::WithParamInterface<MoverKind> {};

TEST_P(MoverBehaviour, RaisesBeforeMovingWithAFreshRecordOfItsOwn) {
    controller->Direction = 1;
    Core::ControllerDrivenMover& mover = MakeMover(GetParam(), 1, {0, 0, 0});

    Frames(3);

    ASSERT_EQ(raises.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& raise = raises.raises[i];
        // The listener sees where the ship stood at the end of the previous frame.
        EXPECT_NEAR(raise.senderPosition.x, 0.02f * static_cast<float>(i), 1e-5);
        EXPECT_EQ(raise.record->sender.tryGet(), &mover.sceneObject());
        EXPECT_EQ(raise.record->triggerEvent, nullptr);
        EXPECT_FLOAT_EQ(raise.record->time, raise.timeNow);
    }
    // Compares the pointers: a listener may keep a record, so the next raise must not reuse it.
    EXPECT_NE(raises.raises[0].record, raises.raises[1].record);
    EXPECT_NEAR(mover.sceneObject().position().x, 0.06f, 1e-5);
}

TEST_P(MoverBehaviour, FollowsTheControllerFrameByFrame) {
    Core::ControllerDrivenMover& mover = MakeMover(GetParam(), 1, {0, 0, 0});
    const float answers[] = {1, 0, -0.5f, 0, 1};
    for (float answer : answers) {
        controller->Direction = answer;
        Frames(1);
    }
    // Only the three answers other than zero raise. The steps add up to 1 - 0.5 + 1 = 1.5 frames
    // of full speed, 0.03 in x.
    EXPECT_EQ(raises.size(), 3u);
    EXPECT_NEAR(mover.sceneObject().position().x, 0.02f * 1.5f, 1e-5);
}

TEST_P(MoverBehaviour, DisabledMoverFreezesTheShip) {
    controller->Direction = 1;
    Core::ControllerDrivenMover& mover = MakeMover(GetParam(), 1, {0, 0, 0});
    mover.SetEnabled(false);

    Frames(10);

    EXPECT_FLOAT_EQ(mover.sceneObject().position().x, 0);
    EXPECT_EQ(raises.size(), 0u);
}

// The raise comes before the move, so the exception it ends in leaves the ship where it was. The
// next frame tries again, hence two exceptions for two frames.
TEST_P(MoverBehaviour, MissingChannelIsReportedAndTheShipStays) {
    // Once a frame.
    ExpectEscapedExceptions(2);
    controller->Direction = 1;
    Core::ControllerDrivenMover& mover = MakeMover(GetParam(), 1, {0, 0, 0});
    mover.ObjectMovedEvent = nullptr;

    Frames(2);

    EXPECT_TRUE(log.contains("ObjectMovedEvent"));
    EXPECT_FLOAT_EQ(mover.sceneObject().position().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoverBehaviour,
                         ::testing::Values(MoverKind::Movement, MoverKind::SpaceShip),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
