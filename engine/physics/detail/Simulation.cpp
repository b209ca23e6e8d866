/*
 * Keeps the Box2D world in step with the scene's colliders and rigidbodies. Added colliders wait
 * in a list until Prepare gives them fixtures; it then syncs the bodies whose objects moved, or
 * every body when dirty_ is set. A step delivers queued events, prepares, runs Box2D, lets the
 * bodies lead their owners and delivers again. Contacts reach the event queue through the
 * recorder, also when a fixture is destroyed between steps.
 */
#include "engine/physics/detail/Simulation.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

Simulation::Simulation() {
    world_.SetContactListener(&recorder_);
}

Simulation::~Simulation() {
    // Going away with the world reports nothing: nobody is left to hear it.
    world_.SetContactListener(nullptr);
    bodies_.clear();
}

void Simulation::Step(float dt) {
    // Events queued since the last step, such as contacts ended by a removed collider, go out
    // before this step adds its own.
    Deliver();
    Prepare();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (auto& body : bodies_) {
        body->LeadOwner();
        body->RestIfStill();
    }
    Deliver();
}

void Simulation::Prepare() {
    // The list is taken over first, so that a collider added during the loop would wait for the
    // next Prepare instead of disturbing the iteration.
    std::vector<Collider*> waiting = std::move(waiting_);
    waiting_.clear();
    for (Collider* collider : waiting) {
        Attach(*collider);
    }
    // Attach sets dirty_, so a single new collider makes this pass visit every body.
    if (dirty_ || !moved_.empty()) {
        SyncBodies();
    }
}

void Simulation::SyncBodies() {
    // Shapes changed: every body looks again; else only those whose objects moved.
    if (dirty_) {
        for (auto& body : bodies_) {
            Sync(*body);
        }
    } else {
        for (Body* body : moved_.InOrder(bodies_)) {
            Sync(*body);
        }
    }
    // This has to follow the loop: InOrder returns a reference to the very list that Clear
    // empties.
    moved_.Clear();
    dirty_ = false;
}

void Simulation::Sync(Body& body) {
    if (ReshapeFixtures(body)) {
        body.Refresh();
    }
    body.FollowOwner();
}

bool Simulation::ReshapeFixtures(Body& body) {
    bool reshaped = false;
    for (Body::Fitting& fitting : body.fittings()) {
        ShapeGeometry now = ShapeGeometry::Of(*fitting.collider, body.owner());
        // A collider on its body's own object compares equal after a plain move, because its
        // geometry holds no pose.
        if (!(now == fitting.geometry)) {
            now.ApplyTo(*fitting.fixture);
            fitting.geometry = now;
            reshaped = true;
        }
    }
    return reshaped;
}

void Simulation::Add(Rigidbody& rigidbody) {
    auto body = std::make_unique<Body>(world_, rigidbody.sceneObject(), &rigidbody, moved_);
    Body& added = *body;
    bodies_.push_back(std::move(body));
    // Entered before the search below, as RigidbodyHomeOf finds only bodies listed here.
    rigidbodies_[&rigidbody] = &added;
    // Colliders below that lived on another body now belong to this one.
    for (Collider* collider : rigidbody.sceneObject().GetComponentsInChildren<Collider>()) {
        auto found = attachments_.find(collider);
        if (found != attachments_.end() && found->second != &added &&
            RigidbodyHomeOf(*collider) == &added) {
            Detach(*collider);
            waiting_.push_back(collider);
        }
    }
}

void Simulation::Remove(Rigidbody& rigidbody) {
    auto found = rigidbodies_.find(&rigidbody);
    if (found == rigidbodies_.end()) {
        return;
    }
    Body& body = *found->second;
    rigidbodies_.erase(found);
    // Colliders still live move to the next body up, or to one of their own.
    std::vector<Collider*> orphans;
    // Copied first, because Detach takes fittings off the body while we would be walking them.
    for (const Body::Fitting& fitting : body.fittings()) {
        orphans.push_back(fitting.collider);
    }
    for (Collider* collider : orphans) {
        Detach(*collider);
        waiting_.push_back(collider);
    }
    // Detach spares a body that has a Rigidbody, so the reference holds until here.
    DestroyBody(body);
}

void Simulation::Changed(const Rigidbody& rigidbody) {
    if (Body* body = Find(rigidbody)) {
        body->ApplySettings(rigidbody);
    }
}

Body* Simulation::Find(const Rigidbody& rigidbody) const {
    auto found = rigidbodies_.find(&rigidbody);
    return found != rigidbodies_.end() ? found->second : nullptr;
}

void Simulation::Add(Collider& collider) {
    if (std::find(waiting_.begin(), waiting_.end(), &collider) == waiting_.end()) {
        waiting_.push_back(&collider);
    }
}

void Simulation::Remove(Collider& collider) {
    std::erase(waiting_, &collider);
    if (attachments_.count(&collider) != 0) {
        Detach(collider);
    }
}

// A Rigidbody with no entry in rigidbodies_ is passed over, and the search goes on upwards.
Body* Simulation::RigidbodyHomeOf(const Collider& collider) const {
    for (const SceneObject* o = &collider.sceneObject(); o != nullptr; o = o->parent()) {
        for (Rigidbody* rigidbody : o->GetComponents<Rigidbody>()) {
            if (Body* body = Find(*rigidbody)) {
                return body;
            }
        }
    }
    return nullptr;
}

void Simulation::Attach(Collider& collider) {
    Body* body = RigidbodyHomeOf(collider);
    // The collider's own object becomes the owner, so its geometry is placed by the scaled offset
    // alone.
    if (body == nullptr) {
        bodies_.push_back(std::make_unique<Body>(world_, collider.sceneObject(), nullptr, moved_));
        body = bodies_.back().get();
    }
    ShapeGeometry geometry = ShapeGeometry::Of(collider, body->owner());
    b2Fixture* fixture = geometry.CreateOn(body->get(), collider);
    attachments_.emplace(&collider, body);
    body->Fit({&collider, fixture, geometry});
    body->Wake();
    // The body may lag behind its object's latest move.
    dirty_ = true;
}

// The collider must be attached. Its body may be gone on return, so callers must not use that body
// unless it has a Rigidbody.
void Simulation::Detach(Collider& collider) {
    auto found = attachments_.find(&collider);
    Body& body = *found->second;
    attachments_.erase(found);
    b2Fixture* fixture = body.Unfit(collider);
    // Box2D reports the fixture's ending contacts inside this call; the recorder queues them.
    body.get().DestroyFixture(fixture);
    // A body without a Rigidbody was made for one collider and ends with it.
    if (body.rigidbody() == nullptr) {
        DestroyBody(body);
    }
}

// Erasing keeps the remaining bodies in creation order, which MovedBodies relies on when it picks
// the moved ones out of them.
void Simulation::DestroyBody(Body& body) {
    std::erase_if(bodies_, [&](const std::unique_ptr<Body>& b) { return b.get() == &body; });
}

}  // namespace engine::detail
