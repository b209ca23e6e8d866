/*
 * Sets the kRippleSpeed value to 0 on the material of its own object's Sprite, which must exist.
 */
#include "game/Effects/BackgroundController.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

void BackgroundController::StopRipples() {
    engine::Ref<engine::Sprite> sprite(sceneObject().GetComponent<engine::Sprite>());
    engine::Required(sprite, "the background's Sprite").material().SetFloat(kRippleSpeed, 0);
}
