/*
 * Each frame looks up the object's sprite, which must be there, and writes GlobalTime::GTime to
 * its material.
 */
#include "game/Effects/TimeAnimator.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/Core/GlobalTime.h"

void TimeAnimator::Update() {
    engine::Ref<engine::Sprite> sprite(sceneObject().GetComponent<engine::Sprite>());
    engine::Required(sprite, "the animated Sprite")
        .material()
        .SetFloat(kAnimTime, Core::GlobalTime::GTime);
}
