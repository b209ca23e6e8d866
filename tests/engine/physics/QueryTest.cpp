/*
 * Asks the physics world which colliders a ray or a circle meets and compares names and distances
 * with tables. The ray tests share a column of sensor boxes along the y axis, set up by their
 * fixture; the circle tests place their own shapes around the origin. None of them runs a frame,
 * so colliders have to be found as soon as they are made, moved or disabled, without a physics
 * step.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

using namespace physics_test;
using ::testing::UnorderedElementsAreArray;

namespace {

class RayFixture : public PhysicsFixture {
protected:
    // The boxes are 1 x 1, so a ray going up from the origin enters them half a unit before their
    // centres: Near at 1.5, Mid at 3.5, Far at 5.5. Aside spans 2.5 to 3.5 in x and is never on
    // the axis.
    RayFixture() {
        // Made out of distance order, so that the query has to sort.
        Box("Far", {0, 6});
        Box("Near", {0, 2});
        Box("Mid", {0, 4});
        Box("Behind", {0, -3});
        Box("Aside", {3, 4});
    }
    // Sensors without a Rigidbody: a ray has to report these as well.
    void Box(const std::string& name, engine::Vec2 at) { Make(name, {Kind::None, true}, at); }

    // Reduces the hits to name and distance, in the order the world returned them, and checks on
    // the way that object, collider and point agree.
    std::vector<std::pair<std::string, float>> Cast(engine::Vec2 origin, engine::Vec2 direction,
                                                    engine::RayStart start) {
        std::vector<std::pair<std::string, float>> hits;
        for (const engine::RaycastHit& hit : world().RaycastAll(origin, direction, start)) {
            EXPECT_EQ(hit.object, &hit.collider->sceneObject());
            // The distance is in world units, not in lengths of `direction`: for {0, 7} the hit on
            // Near is still 1.5 away and its point lies at y 1.5. With a zero direction no hit is
            // expected, so there is nothing to normalise here.
            EXPECT_NEAR(hit.point.y, origin.y + hit.distance * direction.normalized().y, 1e-4);
            hits.emplace_back(hit.object->name(), hit.distance);
        }
        return hits;
    }
};

struct RayCase {
    const char* name;
    engine::Vec2 origin;
    engine::Vec2 direction;
    engine::RayStart start;
    // In the order expected, nearest first. A ray starting inside a box has distance 0 to it if
    // such boxes count; from y 2 the next edge, Mid's at 3.5, is 1.5 away.
    std::vector<std::pair<std::string, float>> hits;
};

const RayCase kRays[] = {
    {"Up",
     {0, 0},
     {0, 1},
     engine::RayStart::HitsContaining,
     {{"Near", 1.5f}, {"Mid", 3.5f}, {"Far", 5.5f}}},
    {"UpUnnormalised",
     {0, 0},
     {0, 7},
     engine::RayStart::HitsContaining,
     {{"Near", 1.5f}, {"Mid", 3.5f}, {"Far", 5.5f}}},
    {"Down", {0, 0}, {0, -1}, engine::RayStart::HitsContaining, {{"Behind", 2.5f}}},
    {"FromInsideHitsItsStart",
     {0, 2},
     {0, 1},
     engine::RayStart::HitsContaining,
     {{"Near", 0}, {"Mid", 1.5f}, {"Far", 3.5f}}},
    {"FromInsideSkipsItsStart",
     {0, 2},
     {0, 1},
     engine::RayStart::SkipsContaining,
     {{"Mid", 1.5f}, {"Far", 3.5f}}},
    {"NoDirection", {0, 0}, {0, 0}, engine::RayStart::HitsContaining, {}},
};

class RayTest : public RayFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, ReturnsEveryHitNearestFirst) {
    auto hits = Cast(GetParam().origin, GetParam().direction, GetParam().start);
    // Has to stop the test on a mismatch, as the loop uses one index for both lists.
    ASSERT_EQ(hits.size(), GetParam().hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].first, GetParam().hits[i].first);
        EXPECT_NEAR(hits[i].second, GetParam().hits[i].second, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Rays, RayTest, ::testing::ValuesIn(kRays), testing_support::CaseName());

using Rays = RayFixture;

// The limit applies to the edge that is hit: Distant begins at 998.5 and is reached, Beyond begins
// at 1000.5 and is not. The four hits are Near, Mid, Far and Distant.
TEST_F(Rays, ReachAThousandUnits) {
    Box("Distant", {0, 999});
    Box("Beyond", {0, 1001});
    auto hits = Cast({0, 0}, {0, 1}, engine::RayStart::HitsContaining);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits.back().first, "Distant");
}

struct FirstHitCase {
    const char* name;
    engine::Vec2 origin;
    engine::RayStart start;
    // The names the filter takes; empty takes every collider.
    std::vector<std::string> accepted;
    // The hit expected, or "" for none.
    std::string hit;
    // Not looked at when no hit is expected.
    float distance;
};

const FirstHitCase kFirstHits[] = {
    {"NearestOfAll", {0, 0}, engine::RayStart::HitsContaining, {}, "Near", 1.5f},
    {"PassesThroughWhatItDoesNotTake",
     {0, 0},
     engine::RayStart::HitsContaining,
     {"Mid", "Far"},
     "Mid",
     3.5f},
    {"FarBeyondTheFirstStretch", {0, 0}, engine::RayStart::HitsContaining, {"Far"}, "Far", 5.5f},
    {"AThousandUnitsAway",
     {0, 0},
     engine::RayStart::HitsContaining,
     {"Distant"},
     "Distant",
     998.5f},
    {"NothingItTakes", {0, 0}, engine::RayStart::HitsContaining, {"Behind", "Aside"}, "", 0},
    {"FromInsideHitsItsStart", {0, 2}, engine::RayStart::HitsContaining, {}, "Near", 0},
    {"FromInsideOnlyIfItTakesIt",
     {0, 2},
     engine::RayStart::HitsContaining,
     {"Far", "Mid"},
     "Mid",
     1.5f},
    {"FromInsideSkipsItsStart", {0, 2}, engine::RayStart::SkipsContaining, {}, "Mid", 1.5f},
};

class FirstHitTest : public RayFixture, public ::testing::WithParamInterface<FirstHitCase> {};

// Up from the origin: Near at 2, Mid at 4, Far at 6, Distant at 999; Behind and Aside are off
// the ray.
TEST_P(FirstHitTest, IsTheNearestColliderTheFilterTakes) {
    const FirstHitCase& c = GetParam();
    // Present in every case, so a filter that takes everything still has to yield a nearer box.
    Box("Distant", {0, 999});
    // Judges a collider by the name of its object. Those it refuses must not block the ray: with
    // Mid and Far accepted, the ray passes Near and stops at 3.5.
    auto takes = [&](const engine::Collider& collider) {
        const std::string& name = collider.sceneObject().name();
        return c.accepted.empty() ||
               std::find(c.accepted.begin(), c.accepted.end(), name) != c.accepted.end();
    };
    auto hit = world().Raycast(c.origin, {0, 1}, takes, c.start);
    // Leaves before the checks below, which read the hit.
    if (c.hit.empty()) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.hit);
    EXPECT_EQ(hit->object, &hit->collider->sceneObject());
    // Wider than the tolerance for the other rays: near 998.5 neighbouring floats are about
    // 0.00006 apart, so 1e-4 would leave room for hardly more than one rounding step.
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.y, c.origin.y + c.distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rays, FirstHitTest, ::testing::ValuesIn(kFirstHits),
                         testing_support::CaseName());

// `shape` adds the collider to an object already placed at `at` and turned by `degrees`; `found`
// tells whether the query circle should reach it.
struct CircleCase {
    const char* name;
    std::function<void(engine::SceneObject&)> shape;
    engine::Vec2 at;
    float degrees;
    bool found;
};

// Reaches 1 from its centre along the axes: at x 2.5 its edge is at 1.5, inside the query circle,
// and at 3.1 it is at 2.1, outside. Turned by 45 degrees its corner reaches about 1.41, so from
// 3.1 it comes in to 1.69.
void Box2(engine::SceneObject& o) {
    o.AddComponent<engine::BoxCollider>().setSize({2, 2});
}
// From y -2.4 it reaches up to -1.9, inside the query circle; from -2.6 only to -2.1.
void Round(engine::SceneObject& o) {
    o.AddComponent<engine::CircleCollider>().setRadius(0.5f);
}
void Sensor(engine::SceneObject& o) {
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.setSize({2, 2});
    box.setIsSensor(true);
}

// The query circle has radius 2 around the origin.
const CircleCase kCircles[] = {
    {"BoxCentreOutsideEdgeIn", Box2, {2.5f, 0}, 0, true},
    {"BoxJustOutside", Box2, {3.1f, 0}, 0, false},
    {"SensorCentreOutsideEdgeIn", Sensor, {2.5f, 0}, 0, true},
    {"RotatedCornerIn", Box2, {3.1f, 0}, 45, true},
    {"BoxCornerNearTheDiagonalOut", Box2, {2.5f, 2.5f}, 0, false},
    {"CircleEdgeIn", Round, {0, -2.4f}, 0, true},
    {"CircleJustOutside", Round, {0, -2.6f}, 0, false},
};

class CircleTest : public PhysicsFixture, public ::testing::WithParamInterface<CircleCase> {};

// The shape itself counts, not its centre or its bounding box. The box at {2.5, 2.5} has its
// nearest corner at {1.5, 1.5}, about 2.12 from the origin: outside the circle, though inside the
// square around it.
TEST_P(CircleTest, FindsShapesReachingIn) {
    engine::SceneObject& o = Create("Shape");
    o.setPosition({GetParam().at.x, GetParam().at.y, 0});
    o.setRotation(engine::Quat::AboutZ(GetParam().degrees));
    GetParam().shape(o);
    EXPECT_EQ(NamesAt({0, 0}, 2).size(), GetParam().found ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CircleTest, ::testing::ValuesIn(kCircles),
                         testing_support::CaseName());

using Circles = PhysicsFixture;

// Solid and sensor, with and without a Rigidbody, are found alike. B's near edge is at 0.5, Far's
// at 4.5.
TEST_F(Circles, FindEveryColliderInside) {
    Make("A", {Kind::Dynamic}, {0, 0});
    Make("B", {Kind::None, true}, {1, 0});
    Make("Far", {Kind::None}, {5, 0});
    EXPECT_THAT(NamesAt({0, 0}, 1), UnorderedElementsAreArray({"A", "B"}));
}

TEST_F(Circles, MissDisabledColliders) {
    Make("A", {Kind::Dynamic});
    // Asking for the base class finds the box. B lies exactly on A, so being disabled is the one
    // reason for it to be missing.
    Make("B", {Kind::None}).GetComponent<engine::Collider>()->SetEnabled(false);
    EXPECT_THAT(NamesAt({0, 0}, 1), UnorderedElementsAreArray({"A"}));
}

}  // namespace
