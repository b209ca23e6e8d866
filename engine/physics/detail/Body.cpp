#include "engine/physics/detail/Body.h"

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

Body::Body(b2World& world, SceneObject& owner, const Rigidbody* rigidbody)
    : world_(world),
      owner_(owner),
      rigidbody_(rigidbody),
      objectPose_(Pose::Of(owner)),
      bodyPose_(objectPose_) {
    b2BodyDef def;
    def.type = rigidbody != nullptr ? ToB2(rigidbody->type()) : b2_staticBody;
    def.position = {bodyPose_.position.x, bodyPose_.position.y};
    def.angle = bodyPose_.angle;
    // A sleeping body moved by SetTransform reports nothing.
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_.CreateBody(&def);
    if (rigidbody != nullptr) {
        ApplySettings(*rigidbody);
    }
}

Body::~Body() {
    world_.DestroyBody(body_);
}

void Body::ApplySettings(const Rigidbody& rigidbody) {
    if (body_->GetType() != ToB2(rigidbody.type())) {
        body_->SetType(ToB2(rigidbody.type()));
    }
    body_->SetGravityScale(rigidbody.gravityScale());
    body_->SetFixedRotation(rigidbody.fixedRotation());
}

void Body::FollowOwner() {
    Pose now = Pose::Of(owner_);
    if (now == objectPose_) {
        return;
    }
    objectPose_ = bodyPose_ = now;
    body_->SetTransform({now.position.x, now.position.y}, now.angle);
}

void Body::Refresh() {
    body_->ResetMassData();
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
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
