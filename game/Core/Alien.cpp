#include "game/Core/Alien.h"

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"

namespace Core {

void Alien::Move(engine::Vec3 positionDelta) {
    sceneObject().setPosition(sceneObject().position() + positionDelta);
}

void Alien::HandleCollision(const Event::CollisionGameEventArgsPtr& /*args*/) {
    engine::Ref<engine::Rigidbody> body = sceneObject().GetComponent<engine::Rigidbody>();
    engine::Required(body, "the alien's Rigidbody").AddImpulse(engine::Vec2{0, 1} * 0.5f);
}

void Alien::OnCreate() {
    // An alien drawn without a sprite keeps the default colour as its base.
    if (auto* sprite = sceneObject().GetComponent<engine::Sprite>()) {
        CurrentBaseColor = sprite->color;
    }
}

}  // namespace Core
