/*
 * Takes an alien out of a zone it overlaps, by destroying, deactivating or disabling something,
 * and checks who hears the exit and in which frame. SetUp brings the two together and throws away
 * the notes of the enter, so the tests begin with an established overlap and an empty list. The
 * single tests look at the order of events around destruction, at coming back, and at paused time.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

using namespace physics_test;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

namespace {

struct RemovalCase {
    const char* name;
    std::function<void(engine::Engine&, engine::SceneObject& alien)> remove;
    // Has to be in sorted order, as the test sorts the recorded texts before comparing.
    std::vector<std::string> heard;
};

const RemovalCase kRemovals[] = {
    {"Destroy",
     [](engine::Engine& e, engine::SceneObject& a) { e.Destroy(a); },
     {"Zone overlapExit Alien"}},
    {"Deactivate",
     [](engine::Engine&, engine::SceneObject& a) { a.SetActive(false); },
     {"Zone overlapExit Alien"}},
    {"DeactivateParent",
     [](engine::Engine&, engine::SceneObject& a) { a.parent()->SetActive(false); },
     {"Zone overlapExit Alien"}},
    // The alien stays live, so it hears its own going too.
    {"DisableCollider",
     [](engine::Engine&, engine::SceneObject& a) {
         a.GetComponent<engine::Collider>()->SetEnabled(false);
     },
     {"Alien overlapExit Zone", "Zone overlapExit Alien"}},
    // The collider moves to a static body of its own, which cannot meet the static zone.
    {"DisableRigidbody",
     [](engine::Engine&, engine::SceneObject& a) {
         a.GetComponent<engine::Rigidbody>()->SetEnabled(false);
     },
     {"Alien overlapExit Zone", "Zone overlapExit Alien"}},
};

class RemovalTest : public PhysicsFixture, public ::testing::WithParamInterface<RemovalCase> {
protected:
    // Zone and Alien share the same place. The alien gets a parent of its own so that a case can
    // deactivate the parent without touching the zone. The two notes are the enter as heard by
    // each side.
    void SetUp() override {
        Make("Zone", {Kind::None, true, false});
        alien = &Make("Alien", {Kind::Dynamic, false, false}, {}, &Create("Group"));
        Frames(1);
        ASSERT_EQ(notes->size(), 2u);
        notes->clear();
    }
    engine::SceneObject* alien = nullptr;
};

// Runs three frames though the exit is due in the first, so that a second exit would show up as an
// extra text.
TEST_P(RemovalTest, OthersHearTheExitOnce) {
    GetParam().remove(engine, *alien);
    Frames(3);
    std::vector<std::string> texts = Texts();
    std::sort(texts.begin(), texts.end());
    EXPECT_THAT(texts, ElementsAreArray(GetParam().heard));
    for (const Note& note : *notes) {
        // SetUp used up frame 1.
        EXPECT_EQ(note.frame, 2) << note.text << " belongs to the frame right after the removal";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalTest, ::testing::ValuesIn(kRemovals),
                         testing_support::CaseName());

using Removal = RemovalTest;

// Destroy only marks the alien at first: the query still finds it, and the zone hears the exit
// with a reference that can be asked for its name and state. After that frame it is gone from the
// world.
TEST_F(Removal, DestroyedObjectStillExistsWhenItsExitIsHeard) {
    engine.Destroy(*alien);
    EXPECT_EQ(NamesAt({0, 0}, 0.1f).size(), 2u) << "it stays in the world until the frame ends";
    Frames(1);
    ASSERT_EQ(Texts(), std::vector<std::string>{"Zone overlapExit Alien"});
    EXPECT_TRUE(notes->front().otherDestroyed);
    EXPECT_EQ(NamesAt({0, 0}, 0.1f), std::vector<std::string>{"Zone"});
}

TEST_F(Removal, ReactivatedColliderEntersAgain) {
    alien->SetActive(false);
    Frames(1);
    alien->SetActive(true);
    Frames(1);
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Zone overlapExit Alien");
    // The exit came a frame earlier and so has a fixed place; the two enters fall in the same
    // frame and may come either way round.
    EXPECT_THAT(std::vector<std::string>(texts.begin() + 1, texts.end()),
                UnorderedElementsAre("Alien overlapEnter Zone", "Zone overlapEnter Alien"));
}

// The exit arrives in a frame in which time stands still; the time scale is restored afterwards,
// with no further frame before the check.
TEST_F(Removal, DeactivationWhilePausedIsHeardAtTheNextFrame) {
    engine::Time::setTimeScale(0);
    alien->SetActive(false);
    Frames(1);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Zone overlapExit Alien"});
}

}  // namespace
