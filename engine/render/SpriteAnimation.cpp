/*
 * Works out the frame from the game clock alone and keeps no counter: with 2 frames of 0.5 s, time
 * 1.3 gives step 2 and frame 0.
 */
#include "engine/render/SpriteAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteAnimation::Update() {
    Sprite* sprite = sceneObject().GetComponent<Sprite>();
    if (sprite == nullptr || frames <= 0 || secondsPerFrame <= 0) {
        return;
    }
    auto shown = static_cast<long long>(Time::timeAsDouble() / secondsPerFrame);
    sprite->frame = static_cast<int>(shown % frames);
}

}  // namespace engine
