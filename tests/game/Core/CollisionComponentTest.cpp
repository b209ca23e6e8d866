/*
 * Checks how a collision component turns physics notifications into recorded game events, filtered
 * by the class of the other object. The shared fixture gives an object a class, a list of classes
 * it reacts to and two event channels, each watched by a recorder. The earlier tests send
 * notifications straight to a scene object and then read the recorders. The last two add a physics
 * world, place overlapping bodies and run frames, so that the simulation sends the notifications
 * itself. In both styles an object has to be routed before the notification or frame whose events
 * are to be recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/CollisionComponent.h"
#include "game/Core/CollisionType.h"
#include "game/Event/CollisionEvent.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::CollisionGameEventArgs>;
using ClassPtr = std::shared_ptr<Core::CollisionType>;

// An object with collision routing and a recorder on each of its two channels.
struct Party {
    // The two raw pointers are borrowed and good only while the scene object lives; the recorders
    // belong to the Party.
    engine::SceneObject* object = nullptr;
    Core::CollisionComponent* routing = nullptr;
    std::unique_ptr<Recorder> hits;
    std::unique_ptr<Recorder> exits;
};

class CollisionFixture : public testing_support::EngineFixture {
protected:
    // Both channels are assigned before the recorders are built, because each recorder is
    // constructed from the event pointer the component holds at that moment. Built any earlier, a
    // recorder would not watch the event made here.
    Party& Route(engine::SceneObject& object, ClassPtr own, std::vector<ClassPtr> collidesWith) {
        auto& routing = object.AddComponent<Core::CollisionComponent>();
        routing.CollisionType = std::move(own);
        routing.CollidesWith = std::move(collidesWith);
        routing.ObjectHitEvent = std::make_shared<Event::CollisionEvent>(object.name() + " hit");
        routing.CollisionExitEvent =
            std::make_shared<Event::CollisionEvent>(object.name() + " exit");
        // Each Party has its own heap allocation, so when the vector grows only the unique_ptrs
        // move. Tests keep the first returned reference while routing a second object, which a
        // plain vector of Party could leave dangling.
        auto party = std::make_unique<Party>();
        party->object = &object;
        party->routing = &routing;
        party->hits = std::make_unique<Recorder>(routing.ObjectHitEvent);
        party->exits = std::make_unique<Recorder>(routing.CollisionExitEvent);
        parties.push_back(std::move(party));
        return *parties.back();
    }

    ClassPtr ship = std::make_shared<Core::CollisionType>("Ship");
    ClassPtr alien = std::make_shared<Core::CollisionType>("Alien");
    ClassPtr projectile = std::make_shared<Core::CollisionType>("Projectile");
    std::vector<std::unique_ptr<Party>> parties;
};

// One of the four physics notifications, and whether it is a beginning (hit) or an end (exit).
struct Notification {
    const char* name;
    // A pointer to member, so one test body can send any of the four notifications to the object
    // of its choice.
    void (engine::SceneObject::*send)(engine::SceneObject&);
    bool begins;
};

const Notification kNotifications[] = {
    {"OverlapEnter", &engine::SceneObject::SendOverlapEnter, true},
    {"ContactEnter", &engine::SceneObject::SendContactEnter, true},
    {"OverlapExit", &engine::SceneObject::SendOverlapExit, false},
    {"ContactExit", &engine::SceneObject::SendContactExit, false},
};

// Empty stands for a null entry inside the list, which is a different case from a list without
// entries.
enum class Listed { Ship, Alien, Empty };
enum class Other { Alien, Unrouted };

struct RoutingCase {
    const char* name;
    std::vector<Listed> collidesWith;
    Other other;
    bool raises;
};

const RoutingCase kRoutingCases[] = {
    {"ListedClass", {Listed::Ship, Listed::Alien}, Other::Alien, true},
    {"UnlistedClass", {Listed::Ship}, Other::Alien, false},
    {"EmptyList", {}, Other::Alien, false},
    {"EmptyEntryIsNoClass", {Listed::Empty}, Other::Alien, false},
    {"UnroutedWithEmptyEntry", {Listed::Ship, Listed::Empty}, Other::Unrouted, true},
    {"UnroutedWithoutEmptyEntry", {Listed::Ship, Listed::Alien}, Other::Unrouted, false},
};

class RoutingTest : public CollisionFixture,
                    public ::testing::WithParamInterface<std::tuple<RoutingCase, Notification>> {
protected:
    std::vector<ClassPtr> ListOf(const std::vector<Listed>& listed) const {
        std::vector<ClassPtr> list;
        for (Listed l : listed) {
            // A null entry admits an object that has no collision component, as
            // UnroutedWithEmptyEntry expects, but it does not match an object whose class is
            // alien, as EmptyEntryIsNoClass expects.
            list.push_back(l == Listed::Ship ? ship : l == Listed::Alien ? alien : nullptr);
        }
        return list;
    }
};

TEST_P(RoutingTest, RaisesOnTheMatchingChannelOnlyForListedClasses) {
    const auto& [c, notification] = GetParam();
    Party& receiver = Route(Create("Projectile"), projectile, ListOf(c.collidesWith));
    engine::SceneObject& other = Create("Other");
    // The alien gets an empty list of its own, so a record at the receiver can depend only on the
    // receiver's list. An Unrouted other stays without a collision component.
    if (c.other == Other::Alien) {
        Route(other, alien, {});
    }

    (receiver.object->*notification.send)(other);

    // An enter must land in hits and leave exits empty, and an exit the reverse. ListedClass with
    // OverlapExit, for instance, expects one record in exits and none in hits.
    Recorder& expected = notification.begins ? *receiver.hits : *receiver.exits;
    Recorder& silent = notification.begins ? *receiver.exits : *receiver.hits;
    EXPECT_EQ(expected.records.size(), c.raises ? 1u : 0u);
    EXPECT_TRUE(silent.records.empty());
}

// Six rows times four notifications give 24 tests, named row first, such as
// EmptyList_ContactEnter. Both name columns must therefore stay unique and use only characters
// that gtest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Cases, RoutingTest,
                         ::testing::Combine(::testing::ValuesIn(kRoutingCases),
                                            ::testing::ValuesIn(kNotifications)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

using CollisionComponentTest = CollisionFixture;

TEST_F(CollisionComponentTest, EachSideRaisesItsOwnRecordNamingItselfAndTheOther) {
    Party& shot = Route(Create("Projectile"), projectile, {alien});
    Party& target = Route(Create("Alien"), alien, {projectile});
    // Frames run before the notifications, so the record's time is compared once the engine has
    // been running rather than at its very start.
    Frames(3);

    shot.object->SendContactEnter(*target.object);
    target.object->SendContactEnter(*shot.object);

    // The same checks run from both ends: the first pass expects the shot as sender and the target
    // as other collider, the second pass swaps them.
    for (auto [self, other] : {std::pair{&shot, &target}, std::pair{&target, &shot}}) {
        ASSERT_EQ(self->hits->records.size(), 1u) << self->object->name();
        const auto& record = *self->hits->records[0];
        EXPECT_EQ(record.sender.tryGet(), self->object);
        EXPECT_EQ(record.OtherCollider.tryGet(), other->object);
        EXPECT_EQ(record.triggerEvent, nullptr);
        EXPECT_FLOAT_EQ(record.time, engine::Time::time());
    }
}

TEST_F(CollisionComponentTest, RoutingIsOneSided) {
    Party& ownShip = Route(Create("Ship"), ship, {alien});
    Party& shot = Route(Create("Projectile"), projectile, {ship});

    // Both sides are notified, but the ship lists only alien, so the projectile is filtered out
    // there. The projectile lists ship and records its hit, whatever the ship's list says.
    ownShip.object->SendOverlapEnter(*shot.object);
    shot.object->SendOverlapEnter(*ownShip.object);

    EXPECT_TRUE(ownShip.hits->records.empty());
    ASSERT_EQ(shot.hits->records.size(), 1u);
    EXPECT_EQ(shot.hits->records[0]->OtherCollider.tryGet(), ownShip.object);
}

TEST_F(CollisionComponentTest, ContactThatBeginsAndEndsRaisesOneHitAndOneExit) {
    Party& ownShip = Route(Create("Ship"), ship, {projectile});
    Party& shot = Route(Create("Projectile"), projectile, {});

    ownShip.object->SendContactEnter(*shot.object);
    ownShip.object->SendContactExit(*shot.object);

    EXPECT_EQ(ownShip.hits->records.size(), 1u);
    ASSERT_EQ(ownShip.exits->records.size(), 1u);
    EXPECT_EQ(ownShip.exits->records[0]->OtherCollider.tryGet(), shot.object);
}

TEST_F(CollisionComponentTest, SwitchedOffIgnoresEveryNotification) {
    Party& ownShip = Route(Create("Ship"), ship, {projectile});
    Party& shot = Route(Create("Projectile"), projectile, {});
    ownShip.routing->IsComponentEnabled = false;

    // All four notifications are sent, since a switch honoured only for enters would still let an
    // exit through.
    for (const Notification& n : kNotifications) {
        (ownShip.object->*n.send)(*shot.object);
    }

    EXPECT_TRUE(ownShip.hits->records.empty());
    EXPECT_TRUE(ownShip.exits->records.empty());
}

TEST_F(CollisionComponentTest, ContactEndingWhileSwitchedOffRaisesNoExit) {
    Party& ownShip = Route(Create("Ship"), ship, {projectile});
    Party& shot = Route(Create("Projectile"), projectile, {});

    ownShip.object->SendContactEnter(*shot.object);
    // The exit that arrives while the component is off is dropped, not held back until it is
    // switched on again.
    ownShip.routing->IsComponentEnabled = false;
    ownShip.object->SendContactExit(*shot.object);
    EXPECT_EQ(ownShip.hits->records.size(), 1u);
    EXPECT_TRUE(ownShip.exits->records.empty());

    ownShip.routing->IsComponentEnabled = true;
    // The first contact never produced an exit, yet a new enter still raises a second hit, so an
    // unfinished contact does not block later ones.
    ownShip.object->SendContactEnter(*shot.object);
    EXPECT_EQ(ownShip.hits->records.size(), 2u);
}

TEST_F(CollisionComponentTest, UnsetChannelIsSkippedAndTheOtherStillWorks) {
    Party& ownShip = Route(Create("Ship"), ship, {projectile});
    Party& shot = Route(Create("Projectile"), projectile, {});
    // The recorder keeps watching the event it was built from, which the component no longer
    // holds, so hits stays empty. The error count shows that a null channel is passed over without
    // logging an error.
    ownShip.routing->ObjectHitEvent = nullptr;

    ownShip.object->SendOverlapEnter(*shot.object);
    ownShip.object->SendOverlapExit(*shot.object);

    EXPECT_TRUE(ownShip.hits->records.empty());
    EXPECT_EQ(ownShip.exits->records.size(), 1u);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// The same routing, fed by real bodies in the physics world.
class PhysicalCollisionTest : public CollisionFixture {
protected:
    // The physics world is added in the constructor, so it is in place before a test creates its
    // first body.
    PhysicalCollisionTest() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

    // Builds an object with a rigid body and a box collider. With colliderOnChild the collider
    // goes on a child object while the body stays on the parent, so the two are found on different
    // objects.
    engine::SceneObject& Body(const std::string& name, engine::Vec3 at, engine::BodyType type,
                              bool sensor, bool colliderOnChild = false) {
        engine::SceneObject& object = Create(name);
        object.setPosition(at);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.setType(type);
        // Without gravity a dynamic body does not fall, so the positions given by the test decide
        // which boxes touch.
        body.setGravityScale(0);
        engine::SceneObject& holder = colliderOnChild ? Create(name + ".part", &object) : object;
        holder.AddComponent<engine::BoxCollider>().setIsSensor(sensor);
        return object;
    }
};

TEST_F(PhysicalCollisionTest, OverlapOfTwoCollidersRaisesHitsThenExitsOnBothSides) {
    engine::SceneObject& shotObject =
        Body("Projectile", {0, 0, 0}, engine::BodyType::Dynamic, true);
    // The centres are 0.5 apart, close enough for the boxes to overlap from the first frame. Only
    // the projectile is a sensor, and that is enough for both sides to be told of the overlap.
    engine::SceneObject& alienObject = Body("Alien", {0, 0.5f, 0}, engine::BodyType::Static, false);
    Party& shot = Route(shotObject, projectile, {alien});
    Party& target = Route(alienObject, alien, {projectile});

    Frames(1);
    ASSERT_EQ(shot.hits->records.size(), 1u);
    ASSERT_EQ(target.hits->records.size(), 1u);
    EXPECT_EQ(shot.hits->records[0]->OtherCollider.tryGet(), &alienObject);
    EXPECT_EQ(target.hits->records[0]->OtherCollider.tryGet(), &shotObject);

    // At height 10 the projectile is 9.5 away from the alien, which ends the overlap. The hit
    // count is read again afterwards to show that parting adds no further hit.
    shotObject.setPosition({0, 10, 0});
    Frames(2);
    EXPECT_EQ(shot.exits->records.size(), 1u);
    EXPECT_EQ(target.exits->records.size(), 1u);
    EXPECT_EQ(shot.hits->records.size(), 1u);
}

TEST_F(PhysicalCollisionTest, ContactNamesTheObjectThatOwnsTheOtherBody) {
    engine::SceneObject& shotObject =
        Body("Projectile", {0, 0, 0}, engine::BodyType::Dynamic, false);
    engine::SceneObject& alienObject =
        Body("Alien", {0, 0.5f, 0}, engine::BodyType::Static, false, true);
    // Routing sits on the parent, not on the child that carries the collider. The shot must
    // therefore be given the parent as the other object: the child has no class, and the list
    // would filter it out.
    Party& shot = Route(shotObject, projectile, {alien});
    Route(alienObject, alien, {projectile});

    Frames(1);

    ASSERT_EQ(shot.hits->records.size(), 1u);
    EXPECT_EQ(shot.hits->records[0]->OtherCollider.tryGet(), &alienObject);
}

}  // namespace
