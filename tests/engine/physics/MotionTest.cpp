/*
 * Checks that physics bodies and scene objects stay in step in both directions. First the body
 * leads: impulses, gravity and set velocities move it over frames of 0.02 s, and the object's
 * position follows. Then the object leads: a table of moves, turns and scalings is applied to
 * objects with different kinds of body, and point queries must find the collider in its new place
 * at once, before another frame has run, and again after further steps.
 */
#include <gmock/gmock.h>

#include <functional>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

using namespace physics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Motion = PhysicsFixture;

// Only for objects that have a Rigidbody: the pointer is dereferenced without a null check.
engine::Rigidbody& BodyOf(engine::SceneObject& o) {
    return *o.GetComponent<engine::Rigidbody>();
}

TEST_F(Motion, ImpulseMovesTheBodyAndItsObjectFollows) {
    engine::SceneObject& ship = Make("Ship", {Kind::Dynamic}, {1, 2});
    BodyOf(ship).setFixedRotation(true);
    BodyOf(ship).AddImpulse({2, 0});
    // A 1 x 1 box weighs 1.
    EXPECT_FLOAT_EQ(BodyOf(ship).velocity().x, 2);
    Frames(50);
    // Fifty frames of 0.02 s are one second, so velocity 2 takes the ship from x = 1 to 3.
    EXPECT_NEAR(ship.position().x, 3, 1e-3);
    EXPECT_FLOAT_EQ(ship.position().y, 2) << "gravity scale 0";
    EXPECT_THAT(NamesAt({3, 2}, 0.1f), ElementsAre("Ship"));
}

TEST_F(Motion, GravityPullsDownWithScaleOne) {
    engine::SceneObject& rock = Make("Rock", {Kind::Dynamic});
    BodyOf(rock).setGravityScale(1);
    Frames(50);
    // Box2D moves by the velocity it has just gained: 9.81 * 0.02^2 * (1 + 2 + ... + 50).
    EXPECT_NEAR(rock.position().y, -5.003, 1e-2);
    EXPECT_FLOAT_EQ(rock.position().x, 0);
}

// Long at rest, a body sleeps; what pulls or pushes it still moves it.
TEST_F(Motion, ABodyLongAtRestFallsOnceItHasWeight) {
    engine::SceneObject& rock = Make("Rock", {Kind::Dynamic});
    Frames(90);
    BodyOf(rock).setGravityScale(1);
    Frames(10);
    // Ten steps from rest give about 9.81 * 0.02^2 * 55 = 0.216 down, so 0.1 leaves room, while a
    // body still asleep would stay at 0.
    EXPECT_LT(rock.position().y, -0.1f);
}

TEST_F(Motion, ABodyLongAtRestMovesOffWithAnImpulse) {
    engine::SceneObject& ship = Make("Ship", {Kind::Dynamic});
    Frames(90);
    BodyOf(ship).AddImpulse({2, 0});
    Frames(10);
    EXPECT_GT(ship.position().x, 0.3f);
}

TEST_F(Motion, KeepsTheDepthOfTheObject) {
    engine::SceneObject& rock = Make("Rock", {Kind::Dynamic});
    // The physics is flat, so z must survive when the body's position is written back to the
    // object.
    rock.setPosition({0, 0, 5});
    BodyOf(rock).setVelocity({0, 1});
    Frames(10);
    EXPECT_FLOAT_EQ(rock.position().z, 5);
    EXPECT_NEAR(rock.position().y, 0.2, 1e-4);
}

struct MoveCase {
    const char* name;
    Side side;
    std::function<void(engine::SceneObject& root)> move;
    // Where a point probe must find the collider after the move, and where it must not.
    engine::Vec2 found;
    engine::Vec2 gone;
};

const MoveCase kMoves[] = {
    {"Bodiless",
     {Kind::None},
     [](auto& o) {
         o.setPosition({5, 3, 0});
     },
     {5, 3},
     {0, 0}},
    {"Static",
     {Kind::Static},
     [](auto& o) {
         o.setPosition({5, 3, 0});
     },
     {5, 3},
     {0, 0}},
    {"Kinematic",
     {Kind::Kinematic},
     [](auto& o) {
         o.setPosition({5, 3, 0});
     },
     {5, 3},
     {0, 0}},
    {"Dynamic",
     {Kind::Dynamic},
     [](auto& o) {
         o.setPosition({5, 3, 0});
     },
     {5, 3},
     {0, 0}},
    {"ChildOfMovedBody",
     {Kind::Dynamic, false, true},
     [](auto& o) {
         o.setPosition({5, 3, 0});
     },
     {5, 3},
     {0, 0}},
    {"ChildMovedOnItsBody",
     {Kind::Dynamic, false, true},
     [](auto& o) {
         o.children()[0]->setLocalPosition({2, 0, 0});
     },
     {2, 0},
     {0, 0}},
    {"ParentOfBodiless",
     {Kind::None},
     [](auto& o) {
         o.parent()->setPosition({-4, 0, 0});
     },
     {-4, 0},
     {0, 0}},
    {"Rotated",
     {Kind::Static},
     [](auto& o) {
         // Four wide and then stood upright, the box reaches 2 up and down but only 0.5 sideways,
         // so the two probes show that both the scale and the turn arrived.
         o.setLocalScale({4, 1, 1});
         o.setRotation(engine::Quat::AboutZ(90));
     },
     {0, 1.8f},
     {1.8f, 0}},
    {"Scaled",
     {Kind::None},
     [](auto& o) {
         // Three wide, the box reaches 1.5 from its middle: 1.4 is inside and 1.6 outside.
         o.setLocalScale({3, 3, 1});
     },
     {1.4f, 1.4f},
     {1.6f, 0}},
};

class MoveTest : public PhysicsFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, QueriesSeeTheMovedShapeAtOnceAndAfterSteps) {
    // The holder is there for the case that moves the box through its parent.
    engine::SceneObject& o = Make("Box", GetParam().side, {}, &Create("Holder"));
    Frames(1);
    // Only the start of the name is compared, since the collider may sit on a child named after
    // the box.
    ASSERT_THAT(NamesAt({0, 0}, 0.01f), ElementsAre(::testing::StartsWith("Box")));
    GetParam().move(o);
    // Zero frames come first, so the query itself has to take in the move without the help of a
    // step.
    for (int frames : {0, 3}) {
        Frames(frames);
        EXPECT_THAT(NamesAt(GetParam().found, 0.01f), ElementsAre(::testing::StartsWith("Box")));
        EXPECT_THAT(NamesAt(GetParam().gone, 0.01f), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, MoveTest, ::testing::ValuesIn(kMoves), testing_support::CaseName());

}  // namespace
