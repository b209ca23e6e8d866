/*
 * Checks coroutine sequences that run on components: when they start, when each kind of wait ends
 * and how they are stopped. Sequencer's coroutines write the frame number of each step, so the
 * expected lists read as timelines; 0 means before the first frame, and a frame lasts 0.02 seconds
 * of game time at normal speed. StartSequence runs a sequence at once up to its first wait, and
 * later steps happen as Frames advances the engine. Trackers and weak pointers show that a
 * coroutine's frame, with its locals and arguments, is really destroyed when the sequence ends or
 * is stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::NextFrame;
using engine::SceneObject;
using engine::Sequence;
using engine::SequenceHandle;
using engine::Time;
using engine::WaitRealSeconds;
using engine::WaitSeconds;

// Sets its flag when it goes, to see a stopped sequence's frame destroyed.
class Tracker {
public:
    explicit Tracker(std::shared_ptr<bool> gone) : gone_(std::move(gone)) {}
    // A copy would set the flag when it went, although the original was still alive in the
    // sequence.
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker() { *gone_ = true; }

private:
    std::shared_ptr<bool> gone_;
};

// A component whose sequences write the frame numbers of their steps.
class Sequencer : public engine::Component {
public:
    std::vector<long> steps;
    std::vector<std::string> notes;
    std::shared_ptr<bool> localGone = std::make_shared<bool>(false);
    // The handle StopsItself uses on itself; the test must store it before the second step runs.
    SequenceHandle own;

    // Leaves one entry before the wait and one after it, so the size of steps tells whether the
    // wait is over.
    Sequence WaitGame(float seconds) {
        steps.push_back(Time::frameCount());
        co_await WaitSeconds{seconds};
        steps.push_back(Time::frameCount());
    }
    Sequence WaitReal(float seconds) {
        steps.push_back(Time::frameCount());
        co_await WaitRealSeconds{seconds};
        steps.push_back(Time::frameCount());
    }
    // A pointer given as the last argument lives in the sequence's frame, so that a test sees
    // the frame destroyed when the pointer goes.
    Sequence Frames(int count, std::shared_ptr<int> /*held*/ = nullptr) {
        // Writes count + 1 entries: one before each wait and one after the last.
        for (int i = 0; i < count; ++i) {
            steps.push_back(Time::frameCount());
            co_await NextFrame{};
        }
        steps.push_back(Time::frameCount());
    }
    // Has no end of its own, so gone turns true only when the suspended coroutine is destroyed
    // from outside. The pointer is taken by value because a reference could dangle once the
    // caller's full expression is over.
    Sequence Forever(std::shared_ptr<bool> gone) {
        Tracker tracker(std::move(gone));
        for (;;) {
            steps.push_back(Time::frameCount());
            co_await NextFrame{};
        }
    }
    Sequence StopsItself() {
        Tracker tracker(localGone);
        notes.push_back("begin");
        // The first step runs inside StartSequence, before the caller has a handle to put into
        // own, so the stop has to come after a wait.
        co_await NextFrame{};
        // Does not cut off the running step: the next note is still written, and the sequence ends
        // at the following wait.
        StopSequence(own);
        notes.push_back("same step");
        co_await NextFrame{};
        notes.push_back("never");
    }
    Sequence StartsAnother(Sequencer* other) {
        notes.push_back("outer");
        co_await NextFrame{};
        // Starts a sequence while this one is being advanced; its first step runs inside this
        // call, in the same frame.
        other->StartSequence(other->Frames(1));
        notes.push_back("outer again");
    }
    // The argument lives in the coroutine's frame, so a weak pointer to it tells whether that
    // frame was freed after the exception.
    Sequence Throws(std::shared_ptr<int> /*held*/) {
        notes.push_back("before");
        co_await NextFrame{};
        throw std::runtime_error("sequence broke");
    }
};

// Outside any component, so that what it writes outlives the component.
Sequence CountFrames(std::shared_ptr<std::vector<long>> steps, std::shared_ptr<bool> gone) {
    // Touches only what it was given, with no use of a component, so the steps stay readable after
    // the component is destroyed.
    Tracker tracker(std::move(gone));
    for (;;) {
        steps->push_back(Time::frameCount());
        co_await NextFrame{};
    }
}

class SequenceTest : public core_test::RecordingFixture {
protected:
    Sequencer& MakeSequencer(const std::string& name = "sequencer") {
        return Create(name).AddComponent<Sequencer>();
    }
};

TEST_F(SequenceTest, FirstAdvanceRunsAtOnceUpToTheFirstWait) {
    Sequencer& s = MakeSequencer();
    SequenceHandle handle = s.StartSequence(s.WaitGame(1));
    EXPECT_TRUE(handle);
    EXPECT_EQ(s.steps, std::vector<long>{0});
    Frames(50);
    // One second at 0.02 seconds per frame ends in frame 50.
    EXPECT_EQ(s.steps, (std::vector<long>{0, 50}));
}

struct GameWaitCase {
    const char* name;
    float seconds;
    float timeScale;
    // The first frame whose accumulated game time reaches the wait.
    long resumedAtFrame;
};

class GameWaitTest : public SequenceTest, public ::testing::WithParamInterface<GameWaitCase> {};

TEST_P(GameWaitTest, EndsAtTheFirstFrameAtOrAfterItsGameTime) {
    const GameWaitCase& c = GetParam();
    Sequencer& s = MakeSequencer();
    Time::setTimeScale(c.timeScale);
    s.StartSequence(s.WaitGame(c.seconds));
    // Stops one frame short, to show that the wait has not ended early, before the last frame ends
    // it.
    Frames(static_cast<int>(c.resumedAtFrame) - 1);
    EXPECT_EQ(s.steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(s.steps, (std::vector<long>{0, c.resumedAtFrame}));
}

// A wait between frames rounds up: 0.05 is not reached after two frames (0.04) but is after three
// (0.06). The time scale changes the step: at 0.5 a frame adds 0.01, so 0.1 takes 10 frames, and
// at 2 it adds 0.04, so 0.1 takes 3. A wait of zero still gives way until frame 1.
INSTANTIATE_TEST_SUITE_P(Cases, GameWaitTest,
                         ::testing::Values(GameWaitCase{"NoWait", 0, 1, 1},
                                           GameWaitCase{"OneFrame", 0.02f, 1, 1},
                                           GameWaitCase{"BetweenFrames", 0.05f, 1, 3},
                                           GameWaitCase{"FiveFrames", 0.1f, 1, 5},
                                           GameWaitCase{"FifteenFrames", 0.3f, 1, 15},
                                           GameWaitCase{"OneSecond", 1, 1, 50},
                                           GameWaitCase{"SlowMotion", 0.1f, 0.5f, 10},
                                           GameWaitCase{"DoubleSpeed", 0.1f, 2, 3}),
                         testing_support::CaseName());

TEST_F(SequenceTest, GameWaitIsFrozenWhileTimeScaleIsZero) {
    Sequencer& s = MakeSequencer();
    Time::setTimeScale(0);
    s.StartSequence(s.WaitGame(0.1f));
    Frames(200);
    EXPECT_EQ(s.steps.size(), 1u);
    Time::setTimeScale(1);
    Frames(5);
    // The frame count goes on while game time stands still, so the wait uses up none of the 200
    // frozen frames and ends 5 frames later, at 205.
    EXPECT_EQ(s.steps, (std::vector<long>{0, 205}));
}

TEST_F(SequenceTest, RealWaitRunsWhileTimeScaleIsZero) {
    Sequencer& s = MakeSequencer();
    Time::setTimeScale(0);
    s.StartSequence(s.WaitReal(0.1f));
    Frames(4);
    EXPECT_EQ(s.steps.size(), 1u);
    Frames(1);
    // Real time advances 0.02 seconds per frame here too, whatever the time scale, so 0.1 ends in
    // frame 5.
    EXPECT_EQ(s.steps, (std::vector<long>{0, 5}));
}

TEST_F(SequenceTest, NextFrameResumesOncePerFrame) {
    Sequencer& s = MakeSequencer();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldBySequence = held;
    // Moving the pointer leaves the sequence as its sole owner, so the weak pointer expires when
    // the finished coroutine's frame is freed.
    s.StartSequence(s.Frames(3, std::move(held)));
    Frames(5);
    EXPECT_EQ(s.steps, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_TRUE(heldBySequence.expired());
}

TEST_F(SequenceTest, NextFrameAskedDuringUpdateResumesInTheFollowingFrame) {
    SceneObject& object = Create("o");
    Sequencer& s = object.AddComponent<Sequencer>();
    Recorder& starter = object.AddComponent<Recorder>(journal, "starter");
    starter.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        s.StartSequence(s.Frames(1));
    };
    Frames(3);
    // Started during the update of frame 1, the sequence takes its first step there and is not
    // resumed again before frame 2.
    EXPECT_EQ(s.steps, (std::vector<long>{1, 2}));
}

// The ways to end a sequence from outside: two ask for it directly, the others turn off or destroy
// what it runs on.
enum class StopBy { Handle, StopAll, Disable, Deactivate, ParentDeactivate, Destroy };

struct StopCase {
    const char* name;
    StopBy by;
};

class StopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StoppedSequenceIsDestroyedAndNeverResumed) {
    SceneObject& parent = Create("parent");
    SceneObject& object = Create("o", &parent);
    Sequencer& s = object.AddComponent<Sequencer>();
    auto gone = std::make_shared<bool>(false);
    // Keeps a second owner of the flag here, so it can be read after the sequence and even the
    // component are gone.
    SequenceHandle handle = s.StartSequence(s.Forever(gone));
    Frames(2);
    switch (GetParam().by) {
        case StopBy::Handle:
            s.StopSequence(handle);
            break;
        case StopBy::StopAll:
            s.StopAllSequences();
            break;
        case StopBy::Disable:
            s.SetEnabled(false);
            break;
        case StopBy::Deactivate:
            object.SetActive(false);
            break;
        case StopBy::ParentDeactivate:
            parent.SetActive(false);
            break;
        case StopBy::Destroy:
            engine.Destroy(object);
            break;
    }
    // Destruction is completed at the end of a frame, so the flag is read only after one more.
    Frames(1);
    EXPECT_TRUE(*gone);
    // After Destroy the component no longer exists and s must not be touched. In the other cases
    // everything is switched back on, whichever part was off, to show that a stopped sequence does
    // not pick up again.
    if (GetParam().by != StopBy::Destroy) {
        std::vector<long> stepsAtStop = s.steps;
        s.SetEnabled(true);
        object.SetActive(true);
        parent.SetActive(true);
        Frames(3);
        EXPECT_EQ(s.steps, stepsAtStop);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, StopTest,
                         ::testing::Values(StopCase{"ByHandle", StopBy::Handle},
                                           StopCase{"AllOfTheComponent", StopBy::StopAll},
                                           StopCase{"ComponentDisabled", StopBy::Disable},
                                           StopCase{"ObjectDeactivated", StopBy::Deactivate},
                                           StopCase{"ParentDeactivated", StopBy::ParentDeactivate},
                                           StopCase{"ObjectDestroyed", StopBy::Destroy}),
                         testing_support::CaseName());

TEST_F(SequenceTest, StoppingByHandleLeavesOtherSequencesRunning) {
    Sequencer& s = MakeSequencer();
    auto stoppedGone = std::make_shared<bool>(false);
    auto keptGone = std::make_shared<bool>(false);
    SequenceHandle stopped = s.StartSequence(s.Forever(stoppedGone));
    s.StartSequence(s.Forever(keptGone));
    s.StopSequence(stopped);
    Frames(2);
    EXPECT_TRUE(*stoppedGone);
    EXPECT_FALSE(*keptGone);
    // Both sequences take their first step at once, which gives the two zeros; after that only the
    // kept one adds 1 and 2.
    EXPECT_EQ(s.steps, (std::vector<long>{0, 0, 1, 2}));
}

TEST_F(SequenceTest, DestroyedObjectsSequencesRunUntilEndOfThatFrame) {
    Sequencer& s = MakeSequencer();
    auto steps = std::make_shared<std::vector<long>>();
    auto gone = std::make_shared<bool>(false);
    s.StartSequence(CountFrames(steps, gone));
    engine.Destroy(s.sceneObject());
    Frames(3);
    // The component still takes part in the frame after Destroy, so its sequence gets step 1 and
    // is gone before frame 2.
    EXPECT_EQ(*steps, (std::vector<long>{0, 1}));
    EXPECT_TRUE(*gone);
}

TEST_F(SequenceTest, SequenceThatStopsItselfFinishesItsStepAndIsNeverResumed) {
    Sequencer& s = MakeSequencer();
    s.own = s.StartSequence(s.StopsItself());
    // Runs well past the step with the stop, so a wrongly resumed sequence would have time to
    // write "never".
    Frames(4);
    EXPECT_EQ(s.notes, (std::vector<std::string>{"begin", "same step"}));
    EXPECT_TRUE(*s.localGone);
}

TEST_F(SequenceTest, SequenceMayStartAnotherOnAnotherComponent) {
    Sequencer& outer = MakeSequencer("outer");
    Sequencer& inner = MakeSequencer("inner");
    outer.StartSequence(outer.StartsAnother(&inner));
    Frames(3);
    EXPECT_EQ(outer.notes, (std::vector<std::string>{"outer", "outer again"}));
    // The inner sequence begins in frame 1, when the outer one resumes, and takes its second step
    // in frame 2.
    EXPECT_EQ(inner.steps, (std::vector<long>{1, 2}));
}

TEST_F(SequenceTest, SequenceMayStartAnotherOnItsOwnComponent) {
    Sequencer& s = MakeSequencer();
    // Here the component gains a sequence while one of its own is being advanced; the timeline
    // must match the case with two components.
    s.StartSequence(s.StartsAnother(&s));
    Frames(3);
    EXPECT_EQ(s.notes, (std::vector<std::string>{"outer", "outer again"}));
    EXPECT_EQ(s.steps, (std::vector<long>{1, 2}));
}

TEST_F(SequenceTest, ExceptionInAStepIsLoggedNamingComponentAndObjectAndTheFrameGoesOn) {
    ExpectEscapedExceptions(1);
    Sequencer& s = MakeSequencer("thrower");
    // A second object whose updates show that the exception ends neither the frame nor the ones
    // after it.
    Create("bystander").AddComponent<Recorder>(journal, "bystander");
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldBySequence = held;
    s.StartSequence(s.Throws(std::move(held)));
    Frames(3);
    // Guards the back() call below, which must not be used on an empty list.
    ASSERT_FALSE(log.lines().empty());
    const std::string& line = log.lines().back().text;
    EXPECT_NE(line.find("sequence broke"), std::string::npos);
    EXPECT_NE(line.find("Sequencer"), std::string::npos);
    EXPECT_NE(line.find("thrower"), std::string::npos);
    // One update for each of the three frames, including the one in which the sequence threw.
    EXPECT_EQ(core_test::Count(journal, "bystander:Update"), 3);
    EXPECT_TRUE(heldBySequence.expired());
}

TEST_F(SequenceTest, SequenceCannotStartOnAnInactiveComponent) {
    Sequencer& s = MakeSequencer();
    s.SetEnabled(false);
    // Calling s.Frames(1) only creates the coroutine; its body does not begin until StartSequence
    // advances it. A refused start therefore leaves steps empty, returns a handle that tests false
    // and logs an error.
    SequenceHandle handle = s.StartSequence(s.Frames(1));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(s.steps.empty());
    EXPECT_GE(log.count(engine::LogKind::Error), 1);
}

}  // namespace
