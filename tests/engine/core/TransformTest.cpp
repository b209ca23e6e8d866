/*
 * Checks how an object's place, turn and scale follow from its own local values and those of its
 * ancestors. A local point is scaled, turned and then shifted by each parent, from the nearest up
 * to the root. One table of parents drives both directions of that mapping as well as reparenting.
 * The last two tests look at change tracking: a write moves the object and what is below it, which
 * shows in a version stamp and in calls to a watcher.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

using testing_support::ExpectNear;

// local and world are the same point, seen from the parent and from the scene. The tests set
// either one and expect the other, so the two must agree in each row.
struct ParentCase {
    const char* name;
    Vec3 parentPosition;
    float parentDegrees;
    Vec3 parentScale;
    Vec3 local;
    Vec3 world;
};

class TransformTest : public testing_support::EngineFixture,
                      public ::testing::WithParamInterface<ParentCase> {
protected:
    SceneObject& MakeParent(const ParentCase& c) {
        SceneObject& parent = Create("parent");
        parent.setPosition(c.parentPosition);
        parent.setRotation(Quat::AboutZ(c.parentDegrees));
        parent.setLocalScale(c.parentScale);
        return parent;
    }
};

TEST_P(TransformTest, LocalPositionMapsToWorldThroughTheParent) {
    SceneObject& child = Create("child", &MakeParent(GetParam()));
    child.setLocalPosition(GetParam().local);
    ExpectNear(child.position(), GetParam().world);
}

TEST_P(TransformTest, WorldPositionMapsBackToLocal) {
    SceneObject& child = Create("child", &MakeParent(GetParam()));
    child.setPosition(GetParam().world);
    ExpectNear(child.localPosition(), GetParam().local);
}

TEST_P(TransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    SceneObject& object = Create("object");
    object.setPosition({5, 5, 0});
    object.setRotation(Quat::AboutZ(30));
    // The parent is already moved, turned and scaled when the object joins it, so the object's
    // local values must make up for all of that; under a parent scaled by 2 its own scale becomes
    // one half.
    object.SetParent(&MakeParent(GetParam()), true);
    ExpectNear(object.position(), {5, 5, 0});
    EXPECT_NEAR(object.rotation().zDegrees(), 30, 1e-3f);
    ExpectNear(object.lossyScale(), {1, 1, 1});
}

TEST_P(TransformTest, ReparentingKeepsTheLocalValuesOtherwise) {
    SceneObject& object = Create("object");
    object.setLocalPosition(GetParam().local);
    // The local position set at top level now counts from the parent, so the object moves in the
    // world without being written again.
    object.SetParent(&MakeParent(GetParam()), false);
    ExpectNear(object.localPosition(), GetParam().local);
    ExpectNear(object.position(), GetParam().world);
}

// Worked through for MovedTurnedAndGrown: (1, 0) doubled is (2, 0), a left quarter turn gives (0,
// 2), and the shift by (1, 2) gives (1, 4). Positive degrees turn left, from x towards y.
INSTANTIATE_TEST_SUITE_P(
    Parents, TransformTest,
    ::testing::Values(
        ParentCase{"AtTheOrigin", {0, 0, 0}, 0, {1, 1, 1}, {1, 2, 0}, {1, 2, 0}},
        ParentCase{"Moved", {3, -1, 0}, 0, {1, 1, 1}, {1, 2, 0}, {4, 1, 0}},
        ParentCase{"TurnedLeft", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        ParentCase{"MovedTurnedAndGrown", {1, 2, 0}, 90, {2, 2, 1}, {1, 0, 0}, {1, 4, 0}},
        ParentCase{"TurnedAroundAndStretched", {0, 0, 0}, 180, {1, 3, 1}, {1, 1, 0}, {-1, -3, 0}},
        ParentCase{
            "TurnedRightAndShrunk", {-2, 0, 0}, -90, {0.5f, 0.5f, 1}, {4, 0, 0}, {-2, -2, 0}}),
    testing_support::CaseName());

using TransformChainTest = testing_support::EngineFixture;

TEST_F(TransformChainTest, GrandchildFollowsEveryAncestor) {
    SceneObject& root = engine.CreateObject("root");
    root.setPosition({10, 0, 0});
    root.setRotation(Quat::AboutZ(90));
    SceneObject& child = engine.CreateObject("child", &root);
    child.setLocalPosition({1, 0, 0});
    child.setLocalScale({2, 2, 1});
    SceneObject& grandchild = engine.CreateObject("grandchild", &child);
    grandchild.setLocalPosition({0, 1, 0});
    // The child's scale makes (0, 1) into (0, 2) and its own offset gives (1, 2); the root's
    // quarter turn makes that (-2, 1) and its place adds 10 to x. The child's scale does not touch
    // its own offset.
    ExpectNear(grandchild.position(), {8, 1, 0});
    ExpectNear(grandchild.lossyScale(), {2, 2, 1});
    root.setPosition({0, 0, 0});
    ExpectNear(grandchild.position(), {-2, 1, 0});
}

struct TranslateCase {
    const char* name;
    float degrees;
    Vec3 delta;
    Vec3 moved;
};

class TranslateTest : public testing_support::EngineFixture,
                      public ::testing::WithParamInterface<TranslateCase> {};

TEST_P(TranslateTest, MovesAlongTheObjectsRotatedAxes) {
    SceneObject& object = Create("o");
    object.setPosition({1, 1, 0});
    object.setRotation(Quat::AboutZ(GetParam().degrees));
    object.TranslateLocalAxes(GetParam().delta);
    // The start is taken off again; as it is not zero, this also shows that the move is added to
    // the old place.
    ExpectNear(object.position() - Vec3{1, 1, 0}, GetParam().moved);
}

// A left quarter turn takes (x, y) to (-y, x), so down, (0, -1), becomes right, (1, 0). A right
// one takes it to (y, -x), so three up becomes three right.
INSTANTIATE_TEST_SUITE_P(Axes, TranslateTest,
                         ::testing::Values(TranslateCase{"Unturned", 0, {0, -1, 0}, {0, -1, 0}},
                                           TranslateCase{"LeftTurnDown", 90, {0, -1, 0}, {1, 0, 0}},
                                           TranslateCase{"LeftTurnRight", 90, {1, 0, 0}, {0, 1, 0}},
                                           TranslateCase{"HalfTurn", 180, {2, 0, 0}, {-2, 0, 0}},
                                           TranslateCase{"RightTurnUp", -90, {0, 3, 0}, {3, 0, 0}}),
                         testing_support::CaseName());

TEST_F(TransformChainTest, TranslatingAChildMovesItInTheWorldByItsOwnAxes) {
    SceneObject& parent = engine.CreateObject("parent");
    parent.setRotation(Quat::AboutZ(90));
    SceneObject& child = engine.CreateObject("child", &parent);
    // The child has no turn of its own but inherits the parent's: down along its axes is right in
    // the world, while its local position reads (0, -1).
    child.TranslateLocalAxes({0, -1, 0});
    ExpectNear(child.position(), {1, 0, 0});
    ExpectNear(child.localPosition(), {0, -1, 0});
}

// Followers (the physics bodies, the cached world values) ask whether an object moved since
// their last look: a write to it or to anything above it counts, and nothing else does.
TEST_F(TransformChainTest, AnObjectCountsAsMovedWhenItOrAnythingAboveItIsWritten) {
    SceneObject& root = engine.CreateObject("root");
    SceneObject& child = engine.CreateObject("child", &root);
    SceneObject& grandchild = engine.CreateObject("grandchild", &child);
    SceneObject& sibling = engine.CreateObject("sibling", &root);
    SceneObject& elsewhere = engine.CreateObject("elsewhere");
    // The shared version is read before the write, and only a greater stamp counts as moved; an
    // equal one was already there at the time of the look.
    auto movedBy = [&](const std::function<void()>& write) {
        std::uint64_t look = SceneObject::transformVersion();
        write();
        return grandchild.transformStamp() > look;
    };
    EXPECT_TRUE(movedBy([&] { grandchild.setLocalPosition({1, 0, 0}); }));
    EXPECT_TRUE(movedBy([&] { child.setLocalScale({2, 2, 1}); }));
    EXPECT_TRUE(movedBy([&] { root.setRotation(Quat::AboutZ(30)); }));
    EXPECT_FALSE(movedBy([&] { sibling.setPosition({3, 0, 0}); }));
    EXPECT_FALSE(movedBy([&] { elsewhere.setPosition({3, 0, 0}); }));
    // From here on elsewhere is above the grandchild and root is not, so the answers for those two
    // swap in the next checks.
    EXPECT_TRUE(movedBy([&] { child.SetParent(&elsewhere); }));
    EXPECT_TRUE(movedBy([&] { elsewhere.setPosition({0, 1, 0}); }));
    EXPECT_FALSE(movedBy([&] { root.setPosition({0, 2, 0}); }));
}

// A watcher hears of the same moves as the stamp shows, as they happen, until it is cleared.
TEST_F(TransformChainTest, AWatcherIsToldOfEachMoveOfItsObjectOrAbove) {
    struct Counter : engine::MoveWatcher {
        void ObjectMoved() override { ++told; }
        int told = 0;
    } counter;
    SceneObject& root = engine.CreateObject("root");
    SceneObject& child = engine.CreateObject("child", &root);
    SceneObject& sibling = engine.CreateObject("sibling", &root);
    SceneObject& elsewhere = engine.CreateObject("elsewhere");
    child.setMoveWatcher(&counter);
    auto toldOf = [&](const std::function<void()>& write) {
        counter.told = 0;
        write();
        return counter.told;
    };
    EXPECT_EQ(toldOf([&] { child.setLocalPosition({1, 0, 0}); }), 1);
    EXPECT_EQ(toldOf([&] { root.setRotation(Quat::AboutZ(30)); }), 1);
    EXPECT_EQ(toldOf([&] { sibling.setPosition({3, 0, 0}); }), 0);
    // A change of parent may bring more than one call, while the plain writes must bring exactly
    // one.
    EXPECT_GE(toldOf([&] { child.SetParent(&elsewhere); }), 1);
    EXPECT_EQ(toldOf([&] { elsewhere.setLocalScale({2, 2, 1}); }), 1);
    EXPECT_EQ(toldOf([&] { root.setPosition({0, 2, 0}); }), 0);
    // The counter is local to this test body while the objects belong to the fixture's engine, so
    // a pointer left behind would dangle once the body returns.
    child.setMoveWatcher(nullptr);
    EXPECT_EQ(toldOf([&] { child.setPosition({5, 0, 0}); }), 0);
}

}  // namespace
