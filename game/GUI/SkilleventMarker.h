#pragma once

#include "engine/core/Component.h"

namespace GUI {

// The life of one floating label: it rises, grows to one and a half times its size, holds, then
// shrinks to nothing and goes, all in game time, so a paused game holds its labels too.
class SkilleventMarker : public engine::Component {
public:
    // Seconds of game time from start to removal.
    float Delay = 0.5f;

protected:
    void OnStart() override;
    void Update() override;

private:
    float Scale(float elapsed) const;

    // Units per second upwards.
    float Speed = 1.5f;
    float CreationTime = 0;
};

}  // namespace GUI
