/*
 * Checks when delayed calls run and in what order. The tests ask for calls through the fixture,
 * each of which adds its label to one list when it runs, then step frames and compare the list
 * with the expected order. Calls run by due time, with ties in the order asked, and a call asked
 * for while others run waits for the next frame. Cancelling, loading a scene and a delay that is
 * not a number must leave the other calls in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "Recorder.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Recorder;
using engine::SceneObject;
using engine::TimerHandle;
using Calls = std::vector<std::string>;

class DelayedCallOrderTest : public core_test::RecordingFixture {
protected:
    // The label is captured by value because the call runs in a later frame, when the parameter is
    // long gone. The returned handle can be used to cancel the call.
    TimerHandle Call(float delay, std::string label) {
        return engine.Invoke(delay, [this, label] { calls.push_back(label); });
    }
    Calls calls;
};

struct Asked {
    float delay;
    std::string label;
};

struct SameFrameCase {
    std::string name;
    std::vector<Asked> asked;
    Calls ran;

    // A failing case is printed by its name instead of as raw bytes.
    friend void PrintTo(const SameFrameCase& c, std::ostream* os) { *os << c.name; }
};

class SameFrameTest : public DelayedCallOrderTest,
                      public ::testing::WithParamInterface<SameFrameCase> {};

// Every call of a case comes due within the first frame of 0.02 s.
TEST_P(SameFrameTest, CallsDueInOneFrameRunEarliestFirstAndTiesInTheOrderAsked) {
    for (const Asked& a : GetParam().asked) {
        Call(a.delay, a.label);
    }
    Frames(1);
    EXPECT_EQ(calls, GetParam().ran);
}

// In the last case the due times are 0.01, 0.005, 0.01 and 0, so the calls run as 0, 0.005 and
// then the two at 0.01, tie 1 first because it was asked for first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameFrameTest,
    ::testing::Values(
        SameFrameCase{"EarliestFirstWhateverTheOrderAsked",
                      {{0.015f, "third"}, {0.005f, "first"}, {0.01f, "second"}},
                      {"first", "second", "third"}},
        SameFrameCase{
            "TiesInTheOrderAsked", {{0.01f, "a"}, {0.01f, "b"}, {0.01f, "c"}}, {"a", "b", "c"}},
        SameFrameCase{"TiesAmongEarlierOnes",
                      {{0.01f, "tie 1"}, {0.005f, "early"}, {0.01f, "tie 2"}, {0, "at once"}},
                      {"at once", "early", "tie 1", "tie 2"}}),
    [](const ::testing::TestParamInfo<SameFrameCase>& info) { return info.param.name; });

TEST_F(DelayedCallOrderTest, CallsAskedForDuringTheRunWaitForTheNextFrameWhateverTheirDelay) {
    // This call runs in the frame that ends at 0.02 s, so the three it asks for are due at 0.02,
    // 0.01 and -0.98 s. All are already due, yet they wait, and the next frame runs them by time:
    // -0.98, 0.01, 0.02.
    engine.Invoke(0.005f, [this] {
        calls.push_back("asking");
        Call(0, "asked for now");
        // Due between the asking call and the next one of this frame.
        Call(-0.01f, "asked for a moment ago");
        Call(-1, "asked for long ago");
    });
    Call(0.015f, "due later in the frame");
    Frames(1);
    EXPECT_EQ(calls, (Calls{"asking", "due later in the frame"}));
    Frames(1);
    EXPECT_EQ(calls, (Calls{"asking", "due later in the frame", "asked for long ago",
                            "asked for a moment ago", "asked for now"}));
}

TEST_F(DelayedCallOrderTest, CallAskedForAndCancelledDuringTheRunNeverRuns) {
    // The inner call is cancelled by the same call that asked for it, before it has reached a
    // frame of its own.
    engine.Invoke(0, [this] { engine.CancelInvoke(Call(0, "cancelled")); });
    Frames(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCallOrderTest, CancellingASpentOrEmptyHandleLeavesTheWaitingCallsAlone) {
    TimerHandle spent = Call(0, "spent");
    Frames(1);
    Call(0.04f, "waiting");
    // If the handle of a finished call could match a later one, this would cancel the waiting
    // call.
    engine.CancelInvoke(spent);
    engine.CancelInvoke(spent);
    engine.CancelInvoke(TimerHandle{});
    Frames(2);
    EXPECT_EQ(calls, (Calls{"spent", "waiting"}));
}

TEST_F(DelayedCallOrderTest, LoadingASceneDropsTheCallsOfTheSceneItReplaces) {
    engine.RegisterScene(1, "next", [](engine::Scene&) {});
    Call(0.04f, "asked before the load");
    SceneObject& going = Create("going");
    // The old scene asks for this call while it is being taken down, after the load has begun, and
    // it must be dropped like the one asked for before.
    going.AddComponent<Recorder>(journal, "going").onDestroy = [this](Recorder&) {
        Call(0, "asked while the scene goes");
    };
    engine.LoadSceneNow(1);
    Call(0.04f, "asked after the load");
    Frames(5);
    EXPECT_EQ(calls, Calls{"asked after the load"});
}

TEST_F(DelayedCallOrderTest, CallWithADelayThatIsNotANumberNeverRunsAndTheOthersKeepTheirOrder) {
    Call(0.01f, "second");
    // Every comparison with NaN is false, so such a time never counts as reached and could upset
    // the sorting of the others if it were kept among them.
    Call(std::numeric_limits<float>::quiet_NaN(), "never");
    Call(0.005f, "first");
    Call(0.01f, "third");
    Frames(50);
    EXPECT_EQ(calls, (Calls{"first", "second", "third"}));
}

// Many calls over many frames, with many ties and some cancelled: the whole run is in the order
// of their times, ties in the order asked.
TEST_F(DelayedCallOrderTest, ManyCallsRunInTheOrderOfTheirTimesAcrossFrames) {
    constexpr int kCount = 2000;
    std::vector<float> delays;
    for (int i = 0; i < kCount; ++i) {
        // The delays are spread over 97 steps from 0 to 0.96 s: i = 1 gives 62 and so 0.62 s, i =
        // 2 gives 27 and so 0.27 s. With 2000 calls, each step is shared by 20 or 21 of them.
        delays.push_back(static_cast<float>((i * 7919) % 97) * 0.01f);
        TimerHandle handle = Call(delays.back(), std::to_string(i));
        if (i % 7 == 3) {
            engine.CancelInvoke(handle);
        }
    }
    std::vector<int> order(kCount);
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal delays in index order, which is the order they were asked in.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return delays[a] < delays[b]; });
    Calls expected;
    for (int i : order) {
        if (i % 7 != 3) {
            expected.push_back(std::to_string(i));
        }
    }
    // One second is longer than the largest delay of 0.96 s, so no call is left waiting.
    RunFor(1.0);
    EXPECT_EQ(calls, expected);
}

}  // namespace
