/*
 * Exercises what happens between a raise on a channel and the handlers behind it: which listeners
 * respond, what they log and which record the handlers receive. Many cases wire listeners through
 * `Build`, raise, and compare the journal, the log or the records kept by the handlers. The
 * expected sequences rest on the channel's calling order: listeners for all senders come before
 * those for one sender and, among the former, the last registered comes first. Components wired by
 * hand are added to an inactive object, so that their fields are set before they are enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Handler.h"
#include "WiringFixture.h"
#include "engine/core/Log.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/InstanceGameEventListener.h"
#include "game/Event/ObjectHitEventListener.h"
#include "game/Event/TypedGameEventListener.h"
#include "support/CaseName.h"

namespace {

using event_test::All;
using event_test::For;
using Journal = std::vector<std::string>;

// `lines` is the complete expected log text of one raise, in order, listener lines and handler
// lines together.
struct DebugCase {
    std::string name;
    bool debug;
    Journal lines;
};
void PrintTo(const DebugCase& c, std::ostream* os) {
    *os << c.name;
}

class DebugLineFixture : public event_test::WiringFixture {
protected:
    // Returns only the log text added by one raise from X, by remembering the log's length first
    // and copying from there, so earlier output and an earlier raise do not count. It also expects
    // each new line to be of kind Info.
    Journal LinesOfOneRaise() {
        std::size_t before = log.lines().size();
        Raise("X");
        Journal lines;
        for (std::size_t i = before; i < log.lines().size(); ++i) {
            EXPECT_EQ(log.lines()[i].kind, engine::LogKind::Info);
            lines.push_back(log.lines()[i].text);
        }
        return lines;
    }
};

class DebugLineTest : public DebugLineFixture, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugLineTest, EachRespondingListenerWritesOneLineBeforeItsHandlers) {
    // X1 stands on the object X, so its listener line names X while its handler line names X1; for
    // A both names are the same.
    Build({All("A"), For("X", "X1")});
    channel->Debug = GetParam().debug;
    wired["A"].handler->logs = true;
    wired["X1"].handler->logs = true;

    EXPECT_EQ(LinesOfOneRaise(), GetParam().lines);
    EXPECT_EQ(LinesOfOneRaise(), GetParam().lines) << "a second raise";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugLineTest,
    ::testing::Values(DebugCase{"DebugSet",
                                true,
                                {"A responding to Moved event", "handled by A",
                                 "X responding to Moved event", "handled by X1"}},
                      DebugCase{"DebugClear", false, {"handled by A", "handled by X1"}}),
    testing_support::CaseName());

// The listener's channel field changes while it is registered: the channel that delivers the
// raise is the one it registered with, and that one's flag and name are the ones that count.
struct ChangedChannelCase {
    std::string name;
    bool registeredDebug;
    bool replacedByOther;
    bool otherDebug;
    Journal lines;
};
void PrintTo(const ChangedChannelCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedChannelDebugLineTest : public DebugLineFixture,
                                    public ::testing::WithParamInterface<ChangedChannelCase> {};

TEST_P(ChangedChannelDebugLineTest, NamesTheChannelItRegisteredWith) {
    const ChangedChannelCase& c = GetParam();
    // A's handler is left not logging, so the listener's own line is the only one expected.
    Build({All("A")});
    channel->Debug = c.registeredDebug;
    auto other = std::make_shared<Event::GameEvent>("Other");
    other->Debug = c.otherDebug;
    // The swap comes after Build has activated the object, so the listener is already registered
    // with Moved. Other is never raised; its flag is there to show that it has no influence: in
    // FieldSetToADebugChannel it is set and the raise still logs nothing.
    wired["A"].listener->Event = c.replacedByOther ? other : nullptr;

    EXPECT_EQ(LinesOfOneRaise(), c.lines);
    EXPECT_EQ(wired["A"].handler->records.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedChannelDebugLineTest,
    ::testing::Values(
        ChangedChannelCase{"FieldCleared", true, false, false, {"A responding to Moved event"}},
        ChangedChannelCase{
            "FieldSetToAQuietChannel", true, true, false, {"A responding to Moved event"}},
        ChangedChannelCase{"FieldSetToADebugChannel", false, true, true, {}}),
    [](const auto& info) { return info.param.name; });

struct InstanceCase {
    std::string name;
    bool instanceListener;
    bool hasChannel;
};
void PrintTo(const InstanceCase& c, std::ostream* os) {
    *os << c.name;
}

class InstanceListenerTest : public event_test::WiringFixture,
                             public ::testing::WithParamInterface<InstanceCase> {};

// The expectations are the same with InstanceListener clear or set, so the flag makes no
// difference to this component: given a channel, it registers for its own object either way and
// not among the listeners for all senders.
TEST_P(InstanceListenerTest, HearsOnlyItsOwnObjectAndNamesItOnEnable) {
    engine::SceneObject& ship = Object("Ship");
    ship.SetActive(false);
    auto& listener = ship.AddComponent<Event::InstanceGameEventListener>();
    auto& handler = ship.AddComponent<event_test::Handler>();
    handler.label = "Ship";
    handler.journal = &journal;
    listener.Event = GetParam().hasChannel ? channel : nullptr;
    listener.InstanceListener = GetParam().instanceListener;
    listener.Response.Add(&handler, &event_test::Handler::OnRaised);
    ship.SetActive(true);

    // The name is logged once on enabling, even in the NoChannel case where there is nothing to
    // register with.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Ship");
    EXPECT_EQ(log.lines()[0].kind, engine::LogKind::Info);
    EXPECT_TRUE(channel->eventListeners.empty());
    EXPECT_TRUE(RaiseAndTake("Other").empty());
    EXPECT_EQ(RaiseAndTake("Ship"), GetParam().hasChannel ? Journal{"Ship"} : Journal{});

    ship.SetActive(false);
    EXPECT_TRUE(RaiseAndTake("Ship").empty());
    EXPECT_EQ(log.lines().size(), 1u) << "nothing logged on disable";
}

INSTANTIATE_TEST_SUITE_P(Cases, InstanceListenerTest,
                         ::testing::Values(InstanceCase{"InstanceListenerClear", false, true},
                                           InstanceCase{"InstanceListenerSet", true, true},
                                           InstanceCase{"NoChannel", false, false}),
                         testing_support::CaseName());

using TypedListenerTest = event_test::WiringFixture;

// Reaches the typed listener by a detour: it is added as a handler to A's response, so a raise
// runs A's own handler, then the typed listener, then its handler.
TEST_F(TypedListenerTest, NeverRegistersButRespondsWhenCalled) {
    Build({All("A")});
    engine::SceneObject& relay = Object("Relay");
    relay.SetActive(false);
    auto& typed = relay.AddComponent<Event::TypedGameEventListener>();
    auto& handler = relay.AddComponent<event_test::Handler>();
    handler.label = "Typed";
    handler.journal = &journal;
    typed.Event = channel;
    typed.InstanceListener = true;
    typed.Response.Add(&handler, &event_test::Handler::OnRaised);
    relay.SetActive(true);
    wired["A"].listener->Response.Add(&typed, &Event::TypedGameEventListener::OnEventRaised);
    Event::GameEventArgsPtr record = Record("Relay");

    channel->Raise(record);

    EXPECT_EQ(journal, (Journal{"A", "Typed"}));
    EXPECT_EQ(channel->eventListeners.size(), 1u);
    EXPECT_TRUE(channel->instanceEventListeners.empty());
    ASSERT_EQ(handler.records.size(), 1u);
    EXPECT_EQ(handler.records[0].get(), record.get());
}

// A handler written for the base record, reading the collision it was given.
class HitReader : public engine::Component {
public:
    std::vector<engine::SceneObject*> others;
    // Stores a null entry when the record is not a collision or names no other party, so each call
    // leaves exactly one entry.
    void OnHit(const Event::GameEventArgsPtr& eventArgs) {
        auto hit = std::dynamic_pointer_cast<Event::CollisionGameEventArgs>(eventArgs);
        others.push_back(hit != nullptr ? hit->OtherCollider.tryGet() : nullptr);
    }
};

template <class L>
class BaseHandlerTest : public testing_support::EngineFixture {};

using CollisionListeners =
    ::testing::Types<Event::CollisionEventListener, Event::ObjectHitEventListener>;
TYPED_TEST_SUITE(BaseHandlerTest, CollisionListeners);

// Runs once for each listener type, to show that both accept a handler whose parameter is the base
// record and pass it the collision record, so the cast in the handler succeeds.
TYPED_TEST(BaseHandlerTest, HandlerForTheBaseRecordReadsTheCollision) {
    auto channel = std::make_shared<Event::CollisionEvent>("Hit");
    engine::SceneObject& ship = this->Create("Ship");
    engine::SceneObject& shot = this->Create("Shot");
    ship.SetActive(false);
    auto& listener = ship.template AddComponent<TypeParam>();
    auto& reader = ship.template AddComponent<HitReader>();
    listener.Event = channel;
    listener.InstanceListener = true;
    listener.Response.Add(&reader, &HitReader::OnHit);
    ship.SetActive(true);

    channel->Raise(std::make_shared<Event::CollisionGameEventArgs>(&ship, 0.5f, &shot));

    EXPECT_EQ(reader.others, std::vector<engine::SceneObject*>{&shot});
}

using ResponseClearTest = event_test::WiringFixture;

// A handler may clear the list that is calling it: the rest of that list is not called, and the
// running handler's own state stays alive until it returns.
TEST_F(ResponseClearTest, HandlerClearingItsOwnListEndsItSafely) {
    Build({All("A"), All("B")});
    auto& response = wired["A"].listener->Response;
    // `label` is held by the closure itself and read after the clear, so the closure must outlive
    // its removal from the list while it runs.
    response.Add([&response, this, label = std::string("clearer")](const auto&) {
        response.Clear();
        journal.push_back(label);
    });
    response.Add([this](const auto&) { journal.push_back("after"); });

    // A's list holds its wired handler, the clearer and the last lambda. The first raise stops
    // after the clearer; by the second the list is empty, so B alone answers.
    EXPECT_EQ(RaiseAndTake("X"), (Journal{"B", "A", "clearer"}));
    EXPECT_EQ(RaiseAndTake("X"), Journal{"B"});
}

using RecordSharingTest = event_test::WiringFixture;

TEST_F(RecordSharingTest, EveryListenerGetsTheRaisersRecord) {
    Build({All("A"), All("B"), For("X", "X1")});
    Event::GameEventArgsPtr record = Record("X");

    channel->Raise(record);

    for (const char* label : {"A", "B", "X1"}) {
        ASSERT_EQ(wired[label].handler->records.size(), 1u) << label;
        EXPECT_EQ(wired[label].handler->records[0].get(), record.get()) << label;
    }
    EXPECT_EQ(record.use_count(), 4) << "held by the raiser and the three handlers, never copied";
}

// A handler answering one channel with a record of its own, as a health change answers a hit.
TEST_F(RecordSharingTest, LaterRecordKeepsItsCauseAlive) {
    auto healthChanged = std::make_shared<Event::GameEvent>("HealthChanged");
    Build({For("X", "Health")});
    engine::SceneObject& screen = Object("Screen");
    screen.SetActive(false);
    auto& healthListener = screen.AddComponent<Event::GameEventListener>();
    auto& gui = screen.AddComponent<event_test::Handler>();
    healthListener.Event = healthChanged;
    healthListener.Response.Add(&gui, &event_test::Handler::OnRaised);
    screen.SetActive(true);
    event_test::Handler& health = *wired["Health"].handler;
    // Relies on the handler storing the record before it runs `onFirstCall`, as `records.back()`
    // must be the hit being answered. The second raise thus happens inside the first.
    health.onFirstCall = [&] {
        const Event::GameEventArgsPtr& hit = health.records.back();
        healthChanged->Raise(
            std::make_shared<Event::GameEventArgs>(hit->sender.tryGet(), hit, hit->time));
    };
    Event::GameEventArgsPtr hit = Record("X");
    std::weak_ptr<Event::GameEventArgs> watch = hit;

    channel->Raise(hit);
    // After these two lines the raiser and the health handler have let go, leaving `triggerEvent`
    // of the record held by the gui handler as the last owner.
    hit.reset();
    health.records.clear();

    ASSERT_EQ(gui.records.size(), 1u);
    EXPECT_EQ(gui.records[0]->triggerEvent.get(), watch.lock().get());
    EXPECT_FALSE(watch.expired());
    gui.records.clear();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
