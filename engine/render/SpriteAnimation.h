#pragma once

#include "engine/core/Component.h"

namespace engine {

// Shows the frames of its object's sprite in turn, each for `secondsPerFrame` of game time.
// Every animation of the same timing shows the same frame at once, so a crowd moves together,
// and a paused game holds still.
class SpriteAnimation : public Component {
public:
    int frames = 2;
    float secondsPerFrame = 0.5f;

protected:
    void Update() override;
};

}  // namespace engine
