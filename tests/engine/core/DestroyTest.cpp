/*
 * Covers the removal of objects, at once or after a delay, and the delayed calls that may belong
 * to them. Destroying only marks an object: it stays usable for the rest of the frame, then goes
 * together with its descendants, and a Ref tells the tests whether it still exists. Hooks are
 * written to a journal, whose order is compared. Delays count game time, so the time scale
 * stretches or stops them, and a frame at normal speed is 0.02 s.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::Ref;
using engine::SceneObject;

class DestroyTest : public core_test::RecordingFixture {};

TEST_F(DestroyTest, DestroyedObjectExistsUntilEndOfFrameThenItAndDescendantsGo) {
    SceneObject& target = Create("target");
    target.AddComponent<Recorder>(journal, "target");
    Create("child", &target).AddComponent<Recorder>(journal, "child");
    Ref<SceneObject> ref(&target);
    Recorder& killer = Create("killer").AddComponent<Recorder>(journal, "killer");
    Recorder& witness = Create("witness").AddComponent<Recorder>(journal, "witness");
    // A first frame gets the creation and start hooks over with, so the journal below holds just
    // the frame of the destruction.
    Frames(1);
    journal.clear();
    killer.onUpdate = [&](Recorder&) { engine.Destroy(target); };
    bool seenDuringFrame = false;
    // The witness was created after the killer and so updates after it, when the target is already
    // marked but not yet removed.
    witness.onUpdate = [&](Recorder&) {
        if (SceneObject* o = ref.tryGet()) {
            seenDuringFrame = o->isDestroyed() && o->GetComponent<Recorder>() != nullptr;
        }
    };
    Frames(1);

    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(ref.exists());
    // The target and its child were created before the killer and still get their update. Then
    // OnDisable runs through the whole subtree before the first OnDestroy.
    EXPECT_EQ(journal, (Journal{"target:Update", "child:Update", "killer:Update", "witness:Update",
                                "target:OnDisable", "child:OnDisable", "target:OnDestroy",
                                "child:OnDestroy"}));
}

TEST_F(DestroyTest, DisabledComponentGetsOnlyOnDestroy) {
    SceneObject& target = Create("target");
    // The component is switched off while its object is active, so its OnDisable has already run
    // and is cleared from the journal; destroying must not call it again.
    target.AddComponent<Recorder>(journal, "r").SetEnabled(false);
    journal.clear();
    engine.Destroy(target);
    Frames(1);
    EXPECT_EQ(journal, Journal{"r:OnDestroy"});
}

TEST_F(DestroyTest, NeverActivatedObjectGetsNoHooks) {
    SceneObject& target = Create("target");
    // The object is inactive before the component is added, so OnCreate has not run, and without
    // it there is no OnDestroy either.
    target.SetActive(false);
    target.AddComponent<Recorder>(journal, "r");
    engine.Destroy(target);
    Frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, DestroyingAChildKeepsTheParentAndItsOtherChildren) {
    SceneObject& parent = Create("parent");
    SceneObject& doomed = Create("doomed", &parent);
    SceneObject& kept = Create("kept", &parent);
    engine.Destroy(doomed);
    Frames(1);
    ASSERT_EQ(parent.children().size(), 1u);
    EXPECT_EQ(parent.children()[0], &kept);
}

TEST_F(DestroyTest, ChildDetachedWhileItsParentGoesIsRemovedWithIt) {
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", &parent);
    Ref<SceneObject> childRef(&child);
    SceneObject& keeper = Create("keeper");
    // By the time this hook runs, the whole subtree is set to go. Moving the child out must not
    // save it, nor leave the keeper with a child that no longer exists.
    parent.AddComponent<Recorder>(journal, "p").onDestroy = [&](Recorder&) {
        child.SetParent(&keeper);
    };
    engine.Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef.exists());
    EXPECT_TRUE(keeper.children().empty());
}

TEST_F(DestroyTest, ObjectCreatedUnderAGoingParentGoesWithIt) {
    SceneObject& parent = Create("parent");
    Ref<SceneObject> late;
    parent.AddComponent<Recorder>(journal, "p").onDestroy = [&](Recorder& self) {
        SceneObject& o = engine.CreateObject("late", &self.sceneObject());
        o.AddComponent<Recorder>(journal, "late");
        late = Ref<SceneObject>(&o);
    };
    engine.Destroy(parent);
    // The first frame removes the parent; the second would show an update of the late object if it
    // had survived.
    Frames(2);
    EXPECT_FALSE(late.exists());
    EXPECT_EQ(core_test::Count(journal, "late:Update"), 0);
}

struct DelayedDestroyCase {
    const char* name;
    float delay;
    float timeScale;
    int frames;
    bool exists;
};

class DelayedDestroyTest : public DestroyTest,
                           public ::testing::WithParamInterface<DelayedDestroyCase> {};

TEST_P(DelayedDestroyTest, GoesAfterItsDelayOfGameTime) {
    const DelayedDestroyCase& c = GetParam();
    SceneObject& target = Create("target");
    Ref<SceneObject> ref(&target);
    // The scale is set before the delay starts, so the whole wait runs at the case's speed.
    engine::Time::setTimeScale(c.timeScale);
    engine.Destroy(target, c.delay);
    Frames(c.frames);
    EXPECT_EQ(ref.exists(), c.exists);
}

// At full speed 0.1 s takes 5 frames of 0.02 s. At half speed a frame adds 0.01 s, so it takes 10,
// and at scale 0 no time passes however many frames run.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedDestroyTest,
    ::testing::Values(DelayedDestroyCase{"KeptAFrameShortOfItsDelay", 0.1f, 1, 4, true},
                      DelayedDestroyCase{"GoneInTheFrameItsDelayEnds", 0.1f, 1, 5, false},
                      DelayedDestroyCase{"NoDelayGoesAtTheFirstFrame", 0.0f, 1, 1, false},
                      DelayedDestroyCase{"SlowMotionKeepsItLonger", 0.1f, 0.5f, 9, true},
                      DelayedDestroyCase{"SlowMotionGoneAtTwiceTheFrames", 0.1f, 0.5f, 10, false},
                      DelayedDestroyCase{"FrozenTimeKeepsIt", 0.1f, 0, 500, true}),
    testing_support::CaseName());

TEST_F(DestroyTest, DelayedDestroyWaitsWhileTimeIsFrozenAndGoesWhenItRuns) {
    SceneObject& target = Create("target");
    Ref<SceneObject> ref(&target);
    // Two frames give 0.04 s, the frozen ones add nothing, and the last three bring the total to
    // 0.1 s.
    engine.Destroy(target, 0.1f);
    Frames(2);
    engine::Time::setTimeScale(0);
    Frames(100);
    EXPECT_TRUE(ref.exists());
    engine::Time::setTimeScale(1);
    Frames(3);
    EXPECT_FALSE(ref.exists());
}

class InvokeTest : public DestroyTest {
protected:
    // With an owner, the call runs only if that object or component still exists when it comes
    // due; null ties it to nothing.
    engine::TimerHandle Call(float delay, std::string label,
                             const engine::Object* owner = nullptr) {
        return engine.Invoke(
            delay, [this, label] { calls.push_back(label); }, owner);
    }
    std::vector<std::string> calls;
};

TEST_F(InvokeTest, RunsOnceAtTheFirstFrameItsGameTimeHasPassedInDueOrder) {
    // The call for 0.04 s is due in frame 2 and the one for 0.1 s in frame 5, and the steps below
    // stop just before and on each of these frames. The ten extra frames show that neither
    // repeats.
    Call(0.1f, "late");
    Call(0.04f, "early");
    Frames(1);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
    Frames(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InvokeTest, CancelledCallNeverRuns) {
    engine::TimerHandle handle = Call(0.04f, "cancelled");
    Call(0.04f, "kept");
    engine.CancelInvoke(handle);
    Frames(5);
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(InvokeTest, CallCancelledByAnotherDueInTheSameFrameNeverRuns) {
    engine::TimerHandle second;
    // The handle is captured by reference because it is filled in only on the next line. Both
    // calls are due at the same time, and this one runs first because it was asked for first.
    engine.Invoke(0.04f, [&] { engine.CancelInvoke(second); });
    second = Call(0.04f, "second");
    Frames(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, CallWhoseOwnerIsGoneDoesNotRun) {
    SceneObject& owner = Create("owner");
    Recorder& component = owner.AddComponent<Recorder>(journal, "r");
    // One call belongs to the component and the other to its object, as destroying the object must
    // silence both.
    Call(0.1f, "component", &component);
    Call(0.1f, "object", &owner);
    engine.Destroy(owner);
    Frames(10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, CallOfALiveOwnerRunsEvenWhenTheOwnerIsDisabled) {
    SceneObject& owner = Create("owner");
    Recorder& component = owner.AddComponent<Recorder>(journal, "r");
    Call(0.04f, "component", &component);
    // A disabled owner still exists, and existence is what the call depends on.
    component.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"component"});
}

TEST_F(InvokeTest, ThrowingCallIsLoggedAndOthersStillRun) {
    // The test announces the exception it lets escape on purpose.
    ExpectEscapedExceptions(1);
    engine.Invoke(0.02f, [] { throw std::runtime_error("timer broke"); });
    Call(0.02f, "after");
    Frames(1);
    EXPECT_TRUE(log.contains("timer broke"));
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

}  // namespace
