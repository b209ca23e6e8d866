/*
 * Pins down the order in which a channel calls its listeners and what happens when handlers change
 * the listeners during a raise. A channel keeps one list for all senders and a map from a sender's
 * id to that sender's own list; a raise walks the first list from the back, then the sender's list
 * from the back. The table-driven tests build listeners from entries, raise, compare a journal of
 * labels with the expected one, and raise again to see what state was left. The other tests
 * register bare probes and look into the channel's lists directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WiringFixture.h"
#include "game/Event/GameEvent.h"
#include "support/CaseName.h"

namespace {

using event_test::All;
using event_test::Entry;
using event_test::For;
using event_test::Spare;
using Journal = std::vector<std::string>;

struct OrderCase {
    std::string name;
    // Given in the order of registration, so the expected journal reads them backwards.
    std::vector<Entry> entries;
    std::string sender;
    Journal expected;
};
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RaiseOrderTest : public event_test::WiringFixture,
                       public ::testing::WithParamInterface<OrderCase> {};

// The second raise must give the same journal, which shows that a pass without changes leaves the
// lists as they were.
TEST_P(RaiseOrderTest, CallsAllSendersLastFirstThenTheSendersOwnLastFirst) {
    Build(GetParam().entries);

    EXPECT_EQ(RaiseAndTake(GetParam().sender), GetParam().expected);
    EXPECT_EQ(RaiseAndTake(GetParam().sender), GetParam().expected) << "a second raise";
}

// In the second case the entries X1, A, X2, B end up in two lists, A, B for all senders and X1, X2
// for X. Walking each from the back gives B, A and then X2, X1, so how the two kinds were mixed at
// registration does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseOrderTest,
    ::testing::Values(OrderCase{"AllSenders", {All("A"), All("B"), All("C")}, "Y", {"C", "B", "A"}},
                      OrderCase{"OwnSenderAfterAllSenders",
                                {For("X", "X1"), All("A"), For("X", "X2"), All("B")},
                                "X",
                                {"B", "A", "X2", "X1"}},
                      OrderCase{"OtherSendersListenersSilent",
                                {All("A"), For("X", "X1"), For("Y", "Y1")},
                                "Y",
                                {"A", "Y1"}},
                      OrderCase{
                          "NoSenderRunsAllSendersOnly", {For("X", "X1"), All("A")}, "", {"A"}},
                      OrderCase{"SenderWithoutListeners", {All("A"), For("X", "X1")}, "Y", {"A"}},
                      OrderCase{"NoListeners", {}, "Y", {}}),
    testing_support::CaseName());

// What a handler does during the first pass that reaches it.
enum class Op { Enable, Disable, RaiseAgain };

struct PassCase {
    std::string name;
    std::vector<Entry> entries;
    // Label of the entry whose handler carries out the operation.
    std::string actor;
    Op op;
    // Labels of the listeners to switch. It stays empty for RaiseAgain, because a label given
    // there would be switched off before the nested raise.
    std::vector<std::string> targets;
    std::string sender;
    Journal expected;
    // Journal of a second raise, in which the action no longer runs and only its lasting effect
    // shows.
    Journal next;
};
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeDuringPassTest : public event_test::WiringFixture,
                             public ::testing::WithParamInterface<PassCase> {
protected:
    std::function<void()> Action(const PassCase& c) {
        // The case is copied into the function, which runs later, in the middle of a raise, and so
        // does not depend on the caller's reference.
        return [this, c] {
            for (const std::string& target : c.targets) {
                wired[target].listener->SetEnabled(c.op == Op::Enable);
            }
            if (c.op == Op::RaiseAgain) {
                Raise(c.sender);
            }
        };
    }
};

// Listeners are addressed by position in the live list: removing a lower entry moves the
// caller down onto the next position, and positions beyond the shortened list are skipped.
TEST_P(ChangeDuringPassTest, WalksTheLiveListByPosition) {
    const PassCase& c = GetParam();
    Build(c.entries);
    // Set between Build, which wires the handlers, and the first raise, so that exactly this raise
    // is the one disturbed.
    wired[c.actor].handler->onFirstCall = Action(c);

    // In the nested case the outer pass has called C and B when B raises again. The inner raise
    // runs C, B, A, X1 to its end, then the outer one goes on with A and X1. The inner call of B
    // does not raise a third time, because a handler gives up its action before running it.
    EXPECT_EQ(RaiseAndTake(c.sender), c.expected);
    EXPECT_EQ(RaiseAndTake(c.sender), c.next) << "the next raise";
}

// With A, B, C at positions 0, 1, 2 and C disabling A, the list becomes B, C: position 1 now holds
// C, which is called again, and position 0 gives B. If C disables both A and B, position 1 is
// skipped and position 0 calls C once more. A listener enabled during the pass over its own list
// is added above the current position and waits for the next raise, whereas X1 enabled by A is
// heard at once, because X's list is walked only after the first list is done.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringPassTest,
                         ::testing::Values(PassCase{"DisablesItself",
                                                    {All("A"), All("B"), All("C")},
                                                    "B",
                                                    Op::Disable,
                                                    {"B"},
                                                    "X",
                                                    {"C", "B", "A"},
                                                    {"C", "A"}},
                                           PassCase{"DisablesOneAlreadyCalled",
                                                    {All("A"), All("B"), All("C")},
                                                    "B",
                                                    Op::Disable,
                                                    {"C"},
                                                    "X",
                                                    {"C", "B", "A"},
                                                    {"B", "A"}},
                                           PassCase{"DisablesALowerOne",
                                                    {All("A"), All("B"), All("C")},
                                                    "C",
                                                    Op::Disable,
                                                    {"A"},
                                                    "X",
                                                    {"C", "C", "B"},
                                                    {"C", "B"}},
                                           PassCase{"MissingPositionSkipped",
                                                    {All("A"), All("B"), All("C")},
                                                    "C",
                                                    Op::Disable,
                                                    {"A", "B"},
                                                    "X",
                                                    {"C", "C"},
                                                    {"C"}},
                                           PassCase{"EnabledWaitsForTheNextRaise",
                                                    {All("A"), All("B"), Spare(All("N"))},
                                                    "B",
                                                    Op::Enable,
                                                    {"N"},
                                                    "X",
                                                    {"B", "A"},
                                                    {"N", "B", "A"}},
                                           PassCase{"OwnSenderEnabledInFirstStepHeardInSecond",
                                                    {All("A"), Spare(For("X", "X1"))},
                                                    "A",
                                                    Op::Enable,
                                                    {"X1"},
                                                    "X",
                                                    {"A", "X1"},
                                                    {"A", "X1"}},
                                           PassCase{"OwnSenderEnabledInSecondStepWaits",
                                                    {For("X", "X1"), Spare(For("X", "X2"))},
                                                    "X1",
                                                    Op::Enable,
                                                    {"X2"},
                                                    "X",
                                                    {"X1"},
                                                    {"X2", "X1"}},
                                           PassCase{
                                               "OwnSenderDisablesItself",
                                               {For("X", "X1"), For("X", "X2"), For("X", "X3")},
                                               "X2",
                                               Op::Disable,
                                               {"X2"},
                                               "X",
                                               {"X3", "X2", "X1"},
                                               {"X3", "X1"}},
                                           PassCase{"FirstStepDisablesOwnSenderListener",
                                                    {All("A"), For("X", "X1")},
                                                    "A",
                                                    Op::Disable,
                                                    {"X1"},
                                                    "X",
                                                    {"A"},
                                                    {"A"}},
                                           PassCase{"NestedRaiseRunsToCompletionFirst",
                                                    {All("A"), All("B"), All("C"), For("X", "X1")},
                                                    "B",
                                                    Op::RaiseAgain,
                                                    {},
                                                    "X",
                                                    {"C", "B", "C", "B", "A", "X1", "A", "X1"},
                                                    {"C", "B", "A", "X1"}}),
                         testing_support::CaseName());

// A listener seen from the channel alone.
struct Probe : Event::IEventListener<Event::GameEventArgs> {
    int calls = 0;
    void OnEventRaised(const Event::GameEventArgsPtr&) override { ++calls; }
};

using RegistrationTest = testing_support::EngineFixture;

// A duplicate entry would call the listener twice per raise, so both the list sizes and the call
// counts are checked, for the shared list and for the sender's own.
TEST_F(RegistrationTest, RegisteringTwiceKeepsOneEntry) {
    Event::GameEvent channel("Moved");
    engine::SceneObject& x = Create("X");
    Probe all, own;
    channel.RegisterListener(&all);
    channel.RegisterListener(&all);
    channel.RegisterInstanceListener(x, &own);
    channel.RegisterInstanceListener(x, &own);

    channel.Raise(std::make_shared<Event::GameEventArgs>(&x, 0.0f));

    EXPECT_EQ(channel.eventListeners.size(), 1u);
    EXPECT_EQ(channel.instanceEventListeners.at(x.id()).size(), 1u);
    EXPECT_EQ(all.calls, 1);
    EXPECT_EQ(own.calls, 1);
}

TEST_F(RegistrationTest, UnregisteringWhatIsNotThereChangesNothing) {
    Event::GameEvent channel("Moved");
    engine::SceneObject& x = Create("X");
    engine::SceneObject& y = Create("Y");
    Probe registered, stranger;
    channel.RegisterListener(&registered);
    // The same listener sits in both lists, and an unregister call for one of them must leave the
    // other alone.
    channel.RegisterInstanceListener(x, &registered);

    channel.UnregisterListener(&stranger);
    channel.UnregisterInstanceListener(x, &stranger);
    // The sender y has no entry in the map, and trying to remove a listener from it must not
    // create one.
    channel.UnregisterInstanceListener(y, &registered);

    EXPECT_EQ(channel.eventListeners, std::vector<Event::GameEvent::Listener*>{&registered});
    EXPECT_EQ(channel.instanceEventListeners.size(), 1u);
    EXPECT_EQ(channel.instanceEventListeners.count(y.id()), 0u);
}

// Senders come and go by the thousand (every alien, every shot): an entry left behind for each
// would grow the map for as long as the game runs.
TEST_F(RegistrationTest, SendersEntryGoesWithItsLastListener) {
    Event::GameEvent channel("Moved");
    engine::SceneObject& x = Create("X");
    Probe first, second;
    channel.RegisterInstanceListener(x, &first);
    channel.RegisterInstanceListener(x, &second);
    channel.UnregisterInstanceListener(x, &first);
    // One listener is left, so the entry has to stay for now.
    EXPECT_EQ(channel.instanceEventListeners.count(x.id()), 1u);
    channel.UnregisterInstanceListener(x, &second);

    // Raising for a sender whose entry is gone must neither reach the former listeners nor put the
    // entry back.
    channel.Raise(std::make_shared<Event::GameEventArgs>(&x, 0.0f));

    EXPECT_EQ(channel.instanceEventListeners.count(x.id()), 0u);
    EXPECT_EQ(first.calls + second.calls, 0);
}

// The pass over a sender's list holds on to it: a list emptied during the pass, or during a raise
// nested in it, goes only when the outermost raise is over, unless it filled up again.
struct EmptiedCase {
    std::string name;
    // Whether X2 raises for X again once both listeners are off. The inner raise then meets the
    // empty list and must not remove it, since the outer pass is still walking it.
    bool nestedRaise;
    // Whether X1 is enabled again before the outer pass goes on, which keeps the entry in the map.
    bool comesBack;
    Journal expected;
    Journal next;
};
void PrintTo(const EmptiedCase& c, std::ostream* os) {
    *os << c.name;
}

class EmptiedDuringRaiseTest : public event_test::WiringFixture,
                               public ::testing::WithParamInterface<EmptiedCase> {};

TEST_P(EmptiedDuringRaiseTest, EntryGoesOnlyAfterTheRaise) {
    const EmptiedCase& c = GetParam();
    // X's list is X1, X2, so the pass calls X2 at position 1 with position 0 still to come.
    Build({For("X", "X1"), For("X", "X2"), All("A")});
    // The order of the steps matters: the nested raise has to find the list empty, and X1 may come
    // back only after it.
    wired["X2"].handler->onFirstCall = [&] {
        wired["X2"].listener->SetEnabled(false);
        wired["X1"].listener->SetEnabled(false);
        if (c.nestedRaise) {
            Raise("X");
        }
        if (c.comesBack) {
            wired["X1"].listener->SetEnabled(true);
        }
    };
    // The map is keyed by the sender's id, so the id is what the test looks up after the raise.
    std::uint64_t x = Object("X").id();

    EXPECT_EQ(RaiseAndTake("X"), c.expected);
    EXPECT_EQ(channel->instanceEventListeners.count(x), c.comesBack ? 1u : 0u);
    // With both flags set, the first raise gives A, X2, then A from the nested raise, then X1 from
    // position 0 of the refilled list. The next raise gives A, X1, because X2 stays disabled.
    EXPECT_EQ(RaiseAndTake("X"), c.next) << "the next raise";
}

// Filled again during the pass, the list's position 0 holds a listener when the pass reaches it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptiedDuringRaiseTest,
    ::testing::Values(
        EmptiedCase{"ByTheLastListenerItself", false, false, {"A", "X2"}, {"A"}},
        EmptiedCase{"ThenANestedRaise", true, false, {"A", "X2", "A"}, {"A"}},
        EmptiedCase{"AndFilledAgain", false, true, {"A", "X2", "X1"}, {"A", "X1"}},
        EmptiedCase{
            "ThenANestedRaiseAndFilledAgain", true, true, {"A", "X2", "A", "X1"}, {"A", "X1"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RegistrationTest, ChannelStartsWithoutListeners) {
    Event::GameEvent channel("Moved");

    // The sender has no listeners of its own, and raising for it must not leave an empty entry in
    // the map, as the check below shows.
    channel.Raise(std::make_shared<Event::GameEventArgs>(&Create("X"), 0.0f));

    EXPECT_TRUE(channel.eventListeners.empty());
    EXPECT_TRUE(channel.instanceEventListeners.empty());
    EXPECT_FALSE(channel.Debug);
}

}  // namespace
