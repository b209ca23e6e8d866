/*
 * Checks that listener components are registered with their channel exactly while they are enabled
 * on a live, active object. The first tests switch listeners off and on, or take them away by
 * disabling, deactivating, destroying or loading another scene, and then inspect the channel's two
 * registries as well as the calls made by a raise. Destruction gets tests of its own, since it
 * takes effect only at the end of a frame. The typed tests at the end repeat the basic behaviour
 * for each listener class with its own channel and record type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Handler.h"
#include "WiringFixture.h"
#include "engine/core/Log.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/GameEventListener.h"
#include "game/Event/ObjectHitEventListener.h"
#include "game/Event/SkillshotEventListener.h"
#include "support/CaseName.h"

namespace {

using event_test::All;
using event_test::For;
using Journal = std::vector<std::string>;

// How many times the channel holds the listener wired as `label`.
class LifecycleFixture : public event_test::WiringFixture {
protected:
    // Counts over the shared list and every sender's list together, so a listener entered twice,
    // or in both registries, gives more than 1.
    std::size_t Registrations(const std::string& label) {
        Event::GameEvent::Listener* listener = wired[label].listener;
        std::size_t n =
            std::count(channel->eventListeners.begin(), channel->eventListeners.end(), listener);
        for (const auto& [id, list] : channel->instanceEventListeners) {
            n += std::count(list.begin(), list.end(), listener);
        }
        return n;
    }
};

enum class Toggle { Component, Object };

struct ToggleCase {
    std::string name;
    bool perSender;
    Toggle toggle;
};
void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

class ReEnableTest : public LifecycleFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ReEnableTest, LeavesOneRegistrationAndOneCallPerRaise) {
    Build({GetParam().perSender ? For("X", "L") : All("L")});
    event_test::Wired& l = wired["L"];

    // Repeated so that a registration left behind or lost in any round shows up in the final
    // count.
    for (int i = 0; i < 3; ++i) {
        if (GetParam().toggle == Toggle::Component) {
            l.listener->SetEnabled(false);
            l.listener->SetEnabled(true);
        } else {
            // The component's own enabled flag is not touched here, so registration has to follow
            // the state of the object too.
            l.host->SetActive(false);
            l.host->SetActive(true);
        }
    }

    EXPECT_EQ(Registrations("L"), 1u);
    EXPECT_EQ(RaiseAndTake("X"), Journal{"L"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReEnableTest,
    ::testing::Values(ToggleCase{"AllSendersComponent", false, Toggle::Component},
                      ToggleCase{"AllSendersObject", false, Toggle::Object},
                      ToggleCase{"OwnSenderComponent", true, Toggle::Component},
                      ToggleCase{"OwnSenderObject", true, Toggle::Object}),
    testing_support::CaseName());

enum class Leave { DisableComponent, DeactivateObject, DeactivateParent, DestroyObject, LoadScene };

struct LeaveCase {
    std::string name;
    bool perSender;
    Leave leave;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveTest : public LifecycleFixture, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void Apply(Leave leave, event_test::Wired& l) {
        switch (leave) {
            case Leave::DisableComponent:
                l.listener->SetEnabled(false);
                break;
            case Leave::DeactivateObject:
                l.host->SetActive(false);
                break;
            case Leave::DeactivateParent:
                // The test makes the listener's host a child of this object, so the listener is
                // switched off without being addressed itself.
                Object("Parent").SetActive(false);
                break;
            case Leave::DestroyObject:
                engine.Destroy(*l.host);
                break;
            case Leave::LoadScene:
                // The next scene is built empty, so nothing in it registers with the channel and
                // whatever is found there afterwards was left by the old one.
                engine.RegisterScene(1, "next", [](engine::Scene&) {});
                engine.LoadSceneNow(1);
                break;
        }
    }
};

TEST_P(LeaveTest, ListenerThatGoesIsNoLongerRegistered) {
    Build({GetParam().perSender ? For("X", "L") : All("L")});
    event_test::Wired& l = wired["L"];
    l.host->SetParent(&Object("Parent"));
    // Kept by the raiser, so the raise can name the sender even after it is gone.
    Event::GameEventArgsPtr record = Record("X");

    Apply(GetParam().leave, l);
    // A destroyed object goes at the end of the frame, so one frame has to pass before the channel
    // is inspected.
    Frames(1);
    journal.clear();
    channel->Raise(record);

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(channel->eventListeners.empty());
    EXPECT_TRUE(channel->instanceEventListeners.empty()) << "the sender's entry went with it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveTest,
    ::testing::Values(LeaveCase{"AllSendersDisabled", false, Leave::DisableComponent},
                      LeaveCase{"AllSendersDeactivated", false, Leave::DeactivateObject},
                      LeaveCase{"AllSendersParentDeactivated", false, Leave::DeactivateParent},
                      LeaveCase{"AllSendersDestroyed", false, Leave::DestroyObject},
                      LeaveCase{"AllSendersSceneUnloaded", false, Leave::LoadScene},
                      LeaveCase{"OwnSenderDisabled", true, Leave::DisableComponent},
                      LeaveCase{"OwnSenderDeactivated", true, Leave::DeactivateObject},
                      LeaveCase{"OwnSenderParentDeactivated", true, Leave::DeactivateParent},
                      LeaveCase{"OwnSenderDestroyed", true, Leave::DestroyObject},
                      LeaveCase{"OwnSenderSceneUnloaded", true, Leave::LoadScene}),
    testing_support::CaseName());

using DestroyedListenerTest = LifecycleFixture;

TEST_F(DestroyedListenerTest, TenThousandSendersThatComeAndGoLeaveTheChannelAsItWas) {
    Build({All("A"), For("X", "X1")});
    const std::size_t entries = channel->instanceEventListeners.size();
    std::vector<engine::SceneObject*> senders;
    for (int i = 0; i < 10000; ++i) {
        engine::SceneObject& sender = Create("Shot");
        auto& listener = sender.AddComponent<Event::GameEventListener>();
        listener.Event = channel;
        // Each object listens to itself, so each adds one entry to the map under its own id.
        listener.InstanceListener = true;
        // Enabled only now that its channel is set, as a copied template is.
        listener.SetEnabled(false);
        listener.SetEnabled(true);
        senders.push_back(&sender);
    }
    // Makes sure the entries were really added; otherwise the comparison after the destruction
    // could pass with nothing ever registered.
    ASSERT_EQ(channel->instanceEventListeners.size(), entries + 10000);
    // This raise also reaches A, whose label must not show up in the journal taken at the end of
    // the test.
    channel->Raise(std::make_shared<Event::GameEventArgs>(senders.back(), 0.0f));

    for (engine::SceneObject* sender : senders) {
        engine.Destroy(*sender);
    }
    Frames(1);

    EXPECT_EQ(channel->instanceEventListeners.size(), entries);
    EXPECT_EQ(channel->eventListeners.size(), 1u);
    EXPECT_EQ(RaiseAndTake("X"), (Journal{"A", "X1"}));
}

TEST_F(DestroyedListenerTest, StillHearsUntilTheEndOfTheFrame) {
    Build({All("L")});
    engine.Destroy(*wired["L"].host);

    // No frame has run since Destroy, so the listener is still registered and must answer as
    // usual.
    EXPECT_EQ(RaiseAndTake("X"), Journal{"L"});
}

TEST_F(DestroyedListenerTest, LeavesWhereItRegisteredEvenAfterItsFieldsChanged) {
    Build({All("L")});
    event_test::Wired& l = wired["L"];
    // Both fields that decide where to register now point elsewhere, to another channel and to the
    // per-sender lists. A listener that used them to unregister would miss its entry in the first
    // channel's shared list and leave a pointer to a destroyed component there.
    l.listener->Event = std::make_shared<Event::GameEvent>("Other");
    l.listener->InstanceListener = true;

    engine.Destroy(*l.host);
    Frames(1);

    EXPECT_TRUE(channel->eventListeners.empty());
    EXPECT_TRUE(RaiseAndTake("X").empty());
}

// The generic listener types, with a record of the type each carries.
template <class L, class C, class R>
struct Kind {
    using Listener = L;
    using Channel = C;
    using Record = R;
};
using GameKind = Kind<Event::GameEventListener, Event::GameEvent, Event::GameEventArgs>;
using CollisionKind =
    Kind<Event::CollisionEventListener, Event::CollisionEvent, Event::CollisionGameEventArgs>;
using ObjectHitKind =
    Kind<Event::ObjectHitEventListener, Event::CollisionEvent, Event::CollisionGameEventArgs>;
using SkillshotKind =
    Kind<Event::SkillshotEventListener, Event::SkillshotEvent, Event::SkillshotEventArgs>;

// Declared without a body, so a record type that has no specialisation fails to link instead of
// getting an unsuitable record.
template <class R>
std::shared_ptr<R> MakeRecord(engine::SceneObject& sender);
template <>
std::shared_ptr<Event::GameEventArgs> MakeRecord(engine::SceneObject& sender) {
    return std::make_shared<Event::GameEventArgs>(&sender, 1.5f);
}
template <>
std::shared_ptr<Event::CollisionGameEventArgs> MakeRecord(engine::SceneObject& sender) {
    // The sender fills the last argument as well; the tests compare records by address and do not
    // look at this field.
    return std::make_shared<Event::CollisionGameEventArgs>(&sender, 1.5f, &sender);
}
template <>
std::shared_ptr<Event::SkillshotEventArgs> MakeRecord(engine::SceneObject& sender) {
    return std::make_shared<Event::SkillshotEventArgs>(&sender, 1.5f, nullptr,
                                                       engine::Vec3{1, 2, 3});
}

template <class K>
class ListenerKindTest : public testing_support::EngineFixture {
protected:
    using Listener = typename K::Listener;

    // A listener on its own inactive object, wired to a handler, then switched on.
    Listener& Wire(const std::string& objectName, std::shared_ptr<typename K::Channel> event,
                   bool perSender, event_test::Handler& handler) {
        engine::SceneObject& host = Create(objectName);
        // The object is inactive while the listener is set up. On an active one the listener would
        // be enabled as soon as it was added, with no channel yet, and would log an error and stay
        // unregistered.
        host.SetActive(false);
        auto& listener = host.template AddComponent<Listener>();
        listener.Event = std::move(event);
        listener.InstanceListener = perSender;
        // These handlers get no journal, so a call only adds to their records.
        listener.Response.Add(&handler, &event_test::Handler::OnRaised);
        // Enables the listener with all its fields in place, and this is where it registers.
        host.SetActive(true);
        return listener;
    }

    std::shared_ptr<typename K::Channel> channel = std::make_shared<typename K::Channel>("Channel");
    // Declared before the two handlers, because members are initialised in this order and both are
    // added to this object.
    engine::SceneObject& handlers = Create("Handlers");
    event_test::Handler& all = handlers.AddComponent<event_test::Handler>();
    event_test::Handler& own = handlers.AddComponent<event_test::Handler>();
};

using Kinds = ::testing::Types<GameKind, CollisionKind, ObjectHitKind, SkillshotKind>;
// The tests below run once per kind, so two tests become eight. The collision and object-hit kinds
// share channel and record and differ only in the listener class.
TYPED_TEST_SUITE(ListenerKindTest, Kinds);

TYPED_TEST(ListenerKindTest, HearsEverySenderOrOnlyItsOwnObject) {
    this->Wire("Watcher", this->channel, false, this->all);
    this->Wire("Ship", this->channel, true, this->own);
    // Finds the object that Wire created for the second listener, so this record's sender is the
    // one that listener waits for.
    auto fromShip = MakeRecord<typename TypeParam::Record>(*this->engine.scene().Find("Ship"));
    auto fromOther = MakeRecord<typename TypeParam::Record>(this->Create("Other"));

    this->channel->Raise(fromOther);
    this->channel->Raise(fromShip);

    ASSERT_EQ(this->all.records.size(), 2u);
    // Comparing addresses shows that the handler receives the raised record itself and not a copy.
    EXPECT_EQ(this->all.records[0].get(), fromOther.get());
    EXPECT_EQ(this->all.records[1].get(), fromShip.get());
    ASSERT_EQ(this->own.records.size(), 1u);
    EXPECT_EQ(this->own.records[0].get(), fromShip.get());
}

TYPED_TEST(ListenerKindTest, WithoutChannelLogsItsObjectsNameOnceAndNeverResponds) {
    // Enabling without a channel logs the one error expected below, with the object's name as its
    // text.
    auto& listener = this->Wire("Lonely", nullptr, false, this->all);
    // A channel set after the enable was never registered with.
    listener.Event = this->channel;
    this->channel->Raise(MakeRecord<typename TypeParam::Record>(listener.sceneObject()));
    // Switching off a listener that never registered must neither log a second line nor change the
    // channel.
    listener.sceneObject().SetActive(false);

    ASSERT_EQ(this->log.lines().size(), 1u);
    EXPECT_EQ(this->log.lines()[0].text, "Lonely");
    EXPECT_EQ(this->log.lines()[0].kind, engine::LogKind::Error);
    EXPECT_TRUE(this->all.records.empty());
    EXPECT_TRUE(this->channel->eventListeners.empty());
    EXPECT_TRUE(this->channel->instanceEventListeners.empty());
}

}  // namespace
