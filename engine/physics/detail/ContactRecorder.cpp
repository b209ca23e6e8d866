/*
 * Turns Box2D's begin and end callbacks into queued events that name both parties, leaving game
 * code to run later.
 */
#include "engine/physics/detail/ContactRecorder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/UserData.h"

namespace engine::detail {

namespace {

PhysicsEvent::Party PartyOf(b2Fixture& fixture) {
    // Held as Ref, not as bare pointers, since either object may be gone before the event is
    // delivered.
    return {Ref<SceneObject>(&ColliderOf(fixture)->sceneObject()),
            Ref<SceneObject>(&BodyOf(fixture)->owner())};
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    Record(*contact, PhysicsEvent::Phase::Enter);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    Record(*contact, PhysicsEvent::Phase::Exit);
}

void ContactRecorder::Record(b2Contact& contact, PhysicsEvent::Phase phase) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    // One sensor is enough to make the meeting an overlap instead of a contact.
    queue_.Push({phase, a.IsSensor() || b.IsSensor(), PartyOf(a), PartyOf(b)});
}

}  // namespace engine::detail
