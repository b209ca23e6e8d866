/*
 * Checks that physics queries see earlier writes to scene objects when moves and queries alternate
 * within one frame. Each table case builds a scene, runs one frame so that the bodies exist, makes
 * its moves with queries in between, and then probes points at once and again after three steps.
 * The probes cover new places, which must hold the named objects, and old ones, which must be
 * empty. The cases also change parents, activity and bodies between the moves, and two separate
 * tests destroy objects along the way.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

using namespace physics_test;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// Queries come between moves within one update (an alien steps, then looks along its line of
// fire): each must see every move made before it, whichever object made it and whatever
// happened to the bodies in between.
class MoveThenQuery : public PhysicsFixture {
public:
    using PhysicsFixture::Make;
    using testing_support::EngineFixture::Create;
    using testing_support::EngineFixture::engine;

    // Gives the first object of that name, so the names within a case must be unique. A missing
    // name throws instead of giving null, which fails the test with the name in the message.
    engine::SceneObject& Find(const std::string& name) {
        for (const auto& object : engine.scene().objects()) {
            if (object->name() == name) {
                return *object;
            }
        }
        throw std::logic_error("no object named " + name);
    }
    // A query far from everything, which brings the bodies in line with their objects.
    void Look() { world().OverlapCircleAll({500, 500}, 0.1f); }

    // The names a small probe finds at `at`.
    std::vector<std::string> At(engine::Vec2 at) { return NamesAt(at, 0.01f); }
};

// An empty list of names means that nothing may be found at the point.
struct Probe {
    engine::Vec2 at;
    std::vector<std::string> names;
};

struct LaterMoveCase {
    const char* name;
    std::function<void(MoveThenQuery&)> arrange;
    // Within one frame, queries between the moves.
    std::function<void(MoveThenQuery&)> act;
    std::vector<Probe> probes;
};

void Place(engine::SceneObject& o, engine::Vec2 at) {
    o.setPosition({at.x, at.y, 0});
}

const LaterMoveCase kLaterMoves[] = {
    {"MovedAgainAfterAQuery",
     [](MoveThenQuery& t) { t.Make("Ship", {Kind::Kinematic}); },
     [](MoveThenQuery& t) {
         // The query settles the body at 3, and the second move must be noticed afresh, or the
         // ship would still be found there.
         Place(t.Find("Ship"), {3, 0});
         t.Look();
         Place(t.Find("Ship"), {6, 0});
     },
     {{{6, 0}, {"Ship"}}, {{3, 0}, {}}, {{0, 0}, {}}}},
    {"EachStepsThenLooks",
     [](MoveThenQuery& t) {
         for (int i = 0; i < 4; ++i) {
             t.Make("Alien" + std::to_string(i), {Kind::Kinematic}, {2.0f * i, 0});
         }
     },
     [](MoveThenQuery& t) {
         // A query after each move means that taking in one alien's move must not lose those still
         // to come from the others.
         for (int i = 0; i < 4; ++i) {
             Place(t.Find("Alien" + std::to_string(i)), {2.0f * i, 5});
             t.Look();
         }
     },
     {{{0, 5}, {"Alien0"}},
      {{2, 5}, {"Alien1"}},
      {{6, 5}, {"Alien3"}},
      {{0, 0}, {}},
      {{6, 0}, {}}}},
    {"OneOfSeveralMoves",
     [](MoveThenQuery& t) {
         for (int i = 0; i < 4; ++i) {
             t.Make("Alien" + std::to_string(i), {Kind::Kinematic}, {2.0f * i, 0});
         }
     },
     [](MoveThenQuery& t) {
         Place(t.Find("Alien2"), {4, 5});
     },
     {{{4, 5}, {"Alien2"}}, {{4, 0}, {}}, {{2, 0}, {"Alien1"}}, {{6, 0}, {"Alien3"}}}},
    {"ChildColliderThroughItsGrandparent",
     [](MoveThenQuery& t) {
         // The collider sits two levels below Fleet, and Fleet is the only object written, so the
         // move has to reach down through Ship.
         t.Make("Ship", {Kind::Dynamic, false, true}, {}, &t.Create("Fleet"));
     },
     [](MoveThenQuery& t) {
         Place(t.Find("Fleet"), {3, 0});
     },
     {{{3, 0}, {"Ship.part"}}, {{0, 0}, {}}}},
    {"BodyFollowsItsNewParent",
     [](MoveThenQuery& t) {
         t.Make("Ship", {Kind::Kinematic});
         Place(t.Create("Carrier"), {10, 0});
     },
     [](MoveThenQuery& t) {
         // Ship keeps its world place at 0 when it joins, 10 to the left of Carrier, so Carrier's
         // move to 20 takes it to 10.
         t.Find("Ship").SetParent(&t.Find("Carrier"));
         t.Look();
         Place(t.Find("Carrier"), {20, 0});
     },
     {{{10, 0}, {"Ship"}}, {{0, 0}, {}}}},
    // The collider stays on the body it had, and that body still hears of its object's moves.
    {"ColliderMovedUnderAnotherBody",
     [](MoveThenQuery& t) {
         t.Make("Ship", {Kind::Kinematic, false, true});
         t.Make("Carrier", {Kind::Kinematic}, {5, 0});
     },
     [](MoveThenQuery& t) {
         // The part stays at 0 in the world, 5 to the left of Carrier, so Carrier at 8 puts it at
         // 3.
         t.Find("Ship.part").SetParent(&t.Find("Carrier"));
         t.Look();
         Place(t.Find("Carrier"), {8, 0});
     },
     {{{3, 0}, {"Ship.part"}}, {{0, 0}, {}}, {{8, 0}, {"Carrier"}}, {{5, 0}, {}}}},
    // Each collider without a Rigidbody has a static body of its own: both follow the object.
    {"TwoBodiesOfOneObject",
     [](MoveThenQuery& t) {
         engine::SceneObject& wall = t.Create("Wall");
         wall.AddComponent<engine::BoxCollider>();
         wall.AddComponent<engine::BoxCollider>().setOffset({2, 0});
     },
     [](MoveThenQuery& t) {
         Place(t.Find("Wall"), {0, 5});
     },
     {{{0, 5}, {"Wall"}}, {{2, 5}, {"Wall"}}, {{0, 0}, {}}, {{2, 0}, {}}}},
    {"PooledAndSentElsewhere",
     [](MoveThenQuery& t) { t.Make("Alien", {Kind::Kinematic}, {}, &t.Create("Pool")); },
     [](MoveThenQuery& t) {
         engine::SceneObject& alien = t.Find("Alien");
         // The move comes while the alien is inactive; once active again, its collider must be at
         // the new place and not where it was switched off.
         alien.SetActive(false);
         Place(alien, {4, 4});
         alien.SetActive(true);
     },
     {{{4, 4}, {"Alien"}}, {{0, 0}, {}}}},
    {"PoolParentSentElsewhere",
     [](MoveThenQuery& t) { t.Make("Alien", {Kind::Kinematic}, {}, &t.Create("Pool")); },
     [](MoveThenQuery& t) {
         engine::SceneObject& pool = t.Find("Pool");
         pool.SetActive(false);
         // This query runs while the pool is inactive, so the move after it must still count on
         // activation, and the one after the next query as well.
         t.Look();
         Place(pool, {4, 4});
         pool.SetActive(true);
         t.Look();
         Place(pool, {-4, 4});
     },
     {{{-4, 4}, {"Alien"}}, {{4, 4}, {}}, {{0, 0}, {}}}},
    // The collider leaves its static body for the Rigidbody's new one.
    {"GivenARigidbody",
     [](MoveThenQuery& t) { t.Make("Rock", {Kind::None}); },
     [](MoveThenQuery& t) {
         t.Find("Rock").AddComponent<engine::Rigidbody>().setType(engine::BodyType::Kinematic);
         t.Look();
         Place(t.Find("Rock"), {3, 0});
     },
     {{{3, 0}, {"Rock"}}, {{0, 0}, {}}}},
    {"RigidbodyDisabled",
     [](MoveThenQuery& t) { t.Make("Rock", {Kind::Dynamic}); },
     [](MoveThenQuery& t) {
         // With the Rigidbody disabled, the collider must still be found and must still follow its
         // object.
         t.Find("Rock").GetComponent<engine::Rigidbody>()->SetEnabled(false);
         t.Look();
         Place(t.Find("Rock"), {3, 0});
     },
     {{{3, 0}, {"Rock"}}, {{0, 0}, {}}}},
};

class LaterMoveTest : public MoveThenQuery, public ::testing::WithParamInterface<LaterMoveCase> {};

TEST_P(LaterMoveTest, QueriesSeeEveryEarlierMoveAtOnceAndAfterSteps) {
    GetParam().arrange(*this);
    Frames(1);
    GetParam().act(*this);
    for (int frames : {0, 3}) {
        Frames(frames);
        for (const Probe& probe : GetParam().probes) {
            // The order of the hits is left open, and an empty list matches only an empty result.
            EXPECT_THAT(At(probe.at), UnorderedElementsAreArray(probe.names))
                << "at " << probe.at.x << ", " << probe.at.y << " after " << frames << " frames";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LaterMoveTest, ::testing::ValuesIn(kLaterMoves),
                         testing_support::CaseName());

using Destroyed = MoveThenQuery;

// A destroyed object stays until the frame ends, where it moved to; then it leaves its body,
// whose other objects go on moving it.
TEST_F(Destroyed, ChildColliderIsFoundWhereItWasMovedUntilTheFrameEnds) {
    engine::SceneObject& ship = Make("Ship", {Kind::Kinematic});
    engine::SceneObject& gun = Create("Gun", &ship);
    gun.setLocalPosition({2, 0, 0});
    gun.AddComponent<engine::BoxCollider>();
    Frames(1);
    Place(ship, {5, 0});
    engine.Destroy(gun);
    // The ship at 5 plus the gun's offset of 2 makes 7.
    EXPECT_THAT(At({7, 0}), UnorderedElementsAreArray({"Gun"}));
    EXPECT_THAT(At({5, 0}), UnorderedElementsAreArray({"Ship"}));
    Frames(1);
    EXPECT_THAT(At({7, 0}), IsEmpty());
    Place(ship, {-5, 0});
    EXPECT_THAT(At({-5, 0}), UnorderedElementsAreArray({"Ship"}));
    // -5 + 2 = -3 is where the gun would be found had its collider stayed on the ship's body.
    EXPECT_THAT(At({-3, 0}), IsEmpty());
}

TEST_F(Destroyed, BodiesMadeAfterwardsAreFoundWhereTheyMove) {
    for (const char* name : {"Rock", "Alien"}) {
        Make(name, {Kind::Kinematic});
    }
    Frames(1);
    Place(Find("Rock"), {3, 0});
    Look();
    Place(Find("Rock"), {6, 0});
    // Rock goes with its move to 6 not yet seen by any query, so that pending move must neither
    // leave a collider behind nor disturb Alien's.
    engine.Destroy(Find("Rock"));
    Place(Find("Alien"), {9, 0});
    Frames(1);
    // Late is made after Rock has gone and is sent to 3, where Rock once stood. Its moves must be
    // followed as its own, and Alien, which was there before, must go on being followed too.
    engine::SceneObject& late = Make("Late", {Kind::Kinematic});
    Look();
    Place(late, {3, 0});
    Place(Find("Alien"), {-9, 0});
    EXPECT_THAT(At({3, 0}), UnorderedElementsAreArray({"Late"}));
    EXPECT_THAT(At({-9, 0}), UnorderedElementsAreArray({"Alien"}));
    EXPECT_THAT(At({6, 0}), IsEmpty());
    EXPECT_THAT(At({9, 0}), IsEmpty());
}

}  // namespace
