#include "engine/physics/detail/Body.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            break;
    }
    return b2_staticBody;
}

}  // namespace

Body::Body(b2World& world, SceneObject& owner, const Rigidbody* rigidbody, MovedBodies& moved)
    : world_(world),
      owner_(owner),
      rigidbody_(rigidbody),
      objectPose_(Pose::Of(owner)),
      bodyPose_(objectPose_),
      moved_(moved),
      number_(moved.NextNumber()) {
    b2BodyDef def;
    def.type = rigidbody != nullptr ? ToB2(rigidbody->type()) : b2_staticBody;
    def.position = {bodyPose_.position.x, bodyPose_.position.y};
    def.angle = bodyPose_.angle;
    // A body may sleep, which saves it its place in every step; whatever moves, reshapes or
    // pushes it wakes it first (see Wake), since a sleeping body moved by SetTransform reports
    // nothing.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_.CreateBody(&def);
    if (rigidbody != nullptr) {
        ApplySettings(*rigidbody);
    }
    moved_.Watch(owner_, *this);
}

// A body lives no longer than the objects it stands for, whose components take it away as
// they leave: those objects are still there to stop telling it.
Body::~Body() {
    for (const Fitting& fitting : fittings_) {
        moved_.Unwatch(fitting.collider->sceneObject(), *this);
    }
    moved_.Unwatch(owner_, *this);
    moved_.Forget(*this);
    world_.DestroyBody(body_);
}

void Body::ObjectMoved() {
    moved_.Add(*this);
}

void Body::Fit(Fitting fitting) {
    moved_.Watch(fitting.collider->sceneObject(), *this);
    fittings_.push_back(fitting);
}

b2Fixture* Body::Unfit(const Collider& collider) {
    auto fitting = std::find_if(fittings_.begin(), fittings_.end(),
                                [&](const Fitting& f) { return f.collider == &collider; });
    b2Fixture* fixture = fitting->fixture;
    moved_.Unwatch(fitting->collider->sceneObject(), *this);
    fittings_.erase(fitting);
    return fixture;
}

void Body::ApplySettings(const Rigidbody& rigidbody) {
    if (body_->GetType() != ToB2(rigidbody.type())) {
        body_->SetType(ToB2(rigidbody.type()));
    }
    body_->SetGravityScale(rigidbody.gravityScale());
    body_->SetFixedRotation(rigidbody.fixedRotation());
    Wake();
}

void Body::FollowOwner() {
    Pose now = Pose::Of(owner_);
    if (now == objectPose_) {
        return;
    }
    objectPose_ = bodyPose_ = now;
    body_->SetTransform({now.position.x, now.position.y}, now.angle);
    Wake();
}

void Body::Refresh() {
    body_->ResetMassData();
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    Wake();
}

namespace {

// Wakes the moving bodies of the fixtures it is told of.
class Waker : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody()->GetType() != b2_staticBody) {
            fixture->GetBody()->SetAwake(true);
        }
        return true;
    }
};

}  // namespace

void Body::Wake() {
    if (body_->GetType() != b2_staticBody) {
        body_->SetAwake(true);
        return;
    }
    // Box2D looks at a contact only while one side is awake and not static, and a static body
    // never is: the bodies it touched and those it now reaches are woken instead.
    for (b2ContactEdge* edge = body_->GetContactList(); edge != nullptr; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    Waker waker;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            world_.QueryAABB(&waker, f->GetAABB(child));
        }
    }
}

void Body::RestIfStill() {
    b2BodyType type = body_->GetType();
    bool weightless = type == b2_kinematicBody || body_->GetGravityScale() == 0;
    if (type == b2_staticBody || !weightless || !body_->IsAwake() ||
        body_->GetLinearVelocity() != b2Vec2_zero || body_->GetAngularVelocity() != 0) {
        return;
    }
    body_->SetAwake(false);
}

void Body::LeadOwner() {
    if (body_->GetType() == b2_staticBody) {
        return;
    }
    b2Vec2 p = body_->GetPosition();
    Pose moved{{p.x, p.y}, body_->GetAngle()};
    if (moved == bodyPose_) {
        return;
    }
    owner_.setPosition({moved.position.x, moved.position.y, owner_.position().z});
    if (moved.angle != bodyPose_.angle) {
        owner_.setRotation(Quat::AboutZ(moved.angle / Pose::kRadiansPerDegree));
    }
    bodyPose_ = moved;
    objectPose_ = Pose::Of(owner_);
}

}  // namespace engine::detail
