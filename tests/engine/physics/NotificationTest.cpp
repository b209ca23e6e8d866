/*
 * Puts pairs of colliders together and apart, runs frames and compares what the recorders wrote
 * with what each party should hear. One table goes through the kinds of body and sensor, another
 * through the ways a zone can reach a body at rest; two single tests cover paused time and
 * handlers that move objects. The fixture's Make hangs the recorders on the objects, Frames
 * advances the engine and Texts returns the notes. The notes pile up across frames, so a test
 * clears them between phases when it wants to see the second phase alone.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

using namespace physics_test;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// An empty `heard` is an expectation too: the pair must stay silent in both phases.
struct PairCase {
    const char* name;
    Side a;
    Side b;
    // "overlap", "contact", or "" when Box2D lets the pair pass unnoticed.
    std::string kind;
    // "receiver other" for each notification of each phase.
    std::vector<std::string> heard;
};

// The fields are the kind of body, whether the collider is a sensor, and whether it sits on a
// child object.
const Side kDynamic{Kind::Dynamic, false, false};
const Side kDynamicSensor{Kind::Dynamic, true, false};
const Side kKinematic{Kind::Kinematic, false, false};
const Side kKinematicSensor{Kind::Kinematic, true, false};
const Side kStatic{Kind::Static, false, false};
const Side kStaticSensor{Kind::Static, true, false};
const Side kBodiless{Kind::None, false, false};
const Side kBodilessSensor{Kind::None, true, false};
const Side kDynamicPart{Kind::Dynamic, false, true};
const Side kStaticSensorPart{Kind::Static, true, true};

const PairCase kPairs[] = {
    {"DynamicVsStaticSensor", kDynamic, kStaticSensor, "overlap", {"A B", "B A"}},
    {"DynamicSensorVsStatic", kDynamicSensor, kStatic, "overlap", {"A B", "B A"}},
    {"DynamicVsBodilessSensor", kDynamic, kBodilessSensor, "overlap", {"A B", "B A"}},
    {"DynamicSensorVsStaticSensor", kDynamicSensor, kStaticSensor, "overlap", {"A B", "B A"}},
    {"DynamicSensorVsKinematic", kDynamicSensor, kKinematic, "overlap", {"A B", "B A"}},
    {"DynamicVsDynamic", kDynamic, kDynamic, "contact", {"A B", "B A"}},
    {"DynamicVsKinematic", kDynamic, kKinematic, "contact", {"A B", "B A"}},
    {"DynamicVsStatic", kDynamic, kStatic, "contact", {"A B", "B A"}},
    {"DynamicVsBodiless", kDynamic, kBodiless, "contact", {"A B", "B A"}},
    // A contact names the object owning the other body; the child collider hears it.
    {"DynamicVsChildOfDynamic", kDynamic, kDynamicPart, "contact", {"A B", "B.part A"}},
    // An overlap names the other collider's own object.
    {"DynamicVsChildSensorOfStatic",
     kDynamic,
     kStaticSensorPart,
     "overlap",
     {"A B.part", "B.part A"}},
    {"KinematicVsStaticSensor", kKinematic, kStaticSensor, "", {}},
    {"KinematicSensorVsKinematic", kKinematicSensor, kKinematic, "", {}},
    {"StaticVsBodilessSensor", kStatic, kBodilessSensor, "", {}},
};

// Puts the kind and phase in at the space: "A B.part" with kind "overlap" and phase "Enter"
// becomes "A overlapEnter B.part". The second substr starts at the space itself, so the gap before
// the other name is kept. A case that hears nothing gives an empty list.
std::vector<std::string> Expected(const PairCase& c, const std::string& phase) {
    std::vector<std::string> texts;
    for (const std::string& pair : c.heard) {
        auto space = pair.find(' ');
        texts.push_back(pair.substr(0, space) + " " + c.kind + phase + pair.substr(space));
    }
    return texts;
}

class PairTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairTest, BothPartiesHearBeginAndEnd) {
    const PairCase& c = GetParam();
    Make("A", c.a, {0, 0});
    // The boxes are 1 wide, so A spans -0.5 to 0.5 and B spans 0 to 1: they share half a unit from
    // the start. For the child cases this is the parent, and moving it has to take the part along.
    engine::SceneObject& b = Make("B", c.b, {0.5f, 0});
    Frames(1);
    // The order in which the two parties hear is left open.
    EXPECT_THAT(Texts(), UnorderedElementsAreArray(Expected(c, "Enter")));

    // Without this the Enter texts would still be in the list compared with the Exit ones.
    notes->clear();
    b.setPosition({10, 0, 0});
    // The enter has to come within one frame, while the exit is given two.
    Frames(2);
    EXPECT_THAT(Texts(), UnorderedElementsAreArray(Expected(c, "Exit")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PairTest, ::testing::ValuesIn(kPairs), testing_support::CaseName());

// A body that has stood still for a while sleeps, and Box2D looks at the contacts of a sleeping
// body only when the other side is awake; what comes to it must still be heard.
enum class Meeting { ZoneMovesOntoIt, ZoneIsMadeOverIt, ItMovesIntoTheZone, ZoneGrowsOverIt };

struct StillCase {
    const char* name;
    Side zone;
    Meeting meeting;
};

const StillCase kStill[] = {
    {"StaticZoneMovesOntoIt", kStaticSensor, Meeting::ZoneMovesOntoIt},
    {"BodilessZoneMovesOntoIt", kBodilessSensor, Meeting::ZoneMovesOntoIt},
    {"KinematicZoneMovesOntoIt", kKinematicSensor, Meeting::ZoneMovesOntoIt},
    {"StillZoneMovesOntoIt", kDynamicSensor, Meeting::ZoneMovesOntoIt},
    {"StaticZoneIsMadeOverIt", kStaticSensor, Meeting::ZoneIsMadeOverIt},
    {"BodilessZoneIsMadeOverIt", kBodilessSensor, Meeting::ZoneIsMadeOverIt},
    {"ItMovesIntoAStaticZone", kStaticSensor, Meeting::ItMovesIntoTheZone},
    {"StaticZoneGrowsOverIt", kStaticSensor, Meeting::ZoneGrowsOverIt},
    {"BodilessZoneGrowsOverIt", kBodilessSensor, Meeting::ZoneGrowsOverIt},
};

class StillBodyTest : public PhysicsFixture, public ::testing::WithParamInterface<StillCase> {
protected:
    // Well past the half second after which Box2D lets a body at rest sleep.
    static constexpr int kRestFrames = 90;
};

TEST_P(StillBodyTest, HearsAZoneThatComesAndGoes) {
    const StillCase& c = GetParam();
    engine::SceneObject& still = Make("Still", kDynamic, {0, 0});
    engine::SceneObject* zone = nullptr;
    // A zone that is made later stays null here, so that the still body rests alone; the switch
    // fills the pointer before anything uses it.
    if (c.meeting != Meeting::ZoneIsMadeOverIt) {
        // The growing zone starts near enough to reach the body without moving: at 3 and 1 wide it
        // begins at 2.5, clear of the body's edge at 0.5. The others wait at 10.
        engine::Vec2 at =
            c.meeting == Meeting::ZoneGrowsOverIt ? engine::Vec2{3, 0} : engine::Vec2{10, 0};
        zone = &Make("Zone", c.zone, at);
    }
    // A note at this point would mean the two had already met, and the rest of the test would
    // prove nothing.
    Frames(kRestFrames);
    ASSERT_THAT(Texts(), IsEmpty());

    switch (c.meeting) {
        case Meeting::ZoneMovesOntoIt:
            zone->setPosition({0.5f, 0, 0});
            break;
        case Meeting::ZoneIsMadeOverIt:
            zone = &Make("Zone", c.zone, {0.5f, 0});
            break;
        case Meeting::ItMovesIntoTheZone:
            // The body then spans 9 to 10 and the zone at 10 spans 9.5 to 10.5.
            still.setPosition({9.5f, 0, 0});
            break;
        case Meeting::ZoneGrowsOverIt:
            // At width 6 around 3 the zone spans 0 to 6 and covers the right half of the body,
            // though neither position has changed.
            zone->GetComponent<engine::BoxCollider>()->setSize({6, 1});
            break;
    }
    Frames(1);
    EXPECT_THAT(Texts(),
                UnorderedElementsAreArray({"Still overlapEnter Zone", "Zone overlapEnter Still"}));

    // Cleared before the second rest, so that an enter repeated during it would spoil the
    // comparison below.
    notes->clear();
    Frames(kRestFrames);
    // Far from the body at 0 as well as at 9.5, even for the grown zone, which then spans 17 to
    // 23.
    zone->setPosition({20, 0, 0});
    Frames(2);
    EXPECT_THAT(Texts(),
                UnorderedElementsAreArray({"Still overlapExit Zone", "Zone overlapExit Still"}));
}

INSTANTIATE_TEST_SUITE_P(Meetings, StillBodyTest, ::testing::ValuesIn(kStill),
                         testing_support::CaseName());

using Notifications = PhysicsFixture;

// The overlap that exists during the pause is not lost: it is heard in the first frame in which
// time runs.
TEST_F(Notifications, NoneWhileTimeStandsStill) {
    engine::Time::setTimeScale(0);
    Make("A", kDynamic);
    Make("B", kStaticSensor);
    Frames(10);
    EXPECT_THAT(Texts(), IsEmpty());

    engine::Time::setTimeScale(1);
    Frames(1);
    EXPECT_THAT(Texts(), UnorderedElementsAreArray({"A overlapEnter B", "B overlapEnter A"}));
}

TEST_F(Notifications, ArriveAfterTheStepWithBodiesInPlace) {
    // A handler may move things and query the world: the step is over when it runs.
    struct Mover : engine::Component {
        std::vector<std::string>* seen;
        explicit Mover(std::vector<std::string>* s) : seen(s) {}
        void OnOverlapEnter(engine::SceneObject& other) override {
            // The query follows the move inside the same handler, so it finds the alien at 20 only
            // if the new position counts without a further step.
            other.setPosition({20, 0, 0});
            for (auto* c :
                 engine::Engine::Get().GetSystem<engine::PhysicsWorld>()->OverlapCircleAll({20, 0},
                                                                                           0.1f)) {
                seen->push_back(c->sceneObject().name());
            }
        }
    };
    std::vector<std::string> seen;
    // Make has already added a Recorder, so the zone carries two listeners: one moves the alien,
    // the other writes the notes checked below.
    Make("Zone", kStaticSensor).AddComponent<Mover>(&seen);
    Make("Alien", kDynamic);
    Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"Alien"});
    Frames(1);
    // Contains, because the notes of the enter are still in the list.
    EXPECT_THAT(Texts(), ::testing::Contains("Zone overlapExit Alien"));
}

}  // namespace
