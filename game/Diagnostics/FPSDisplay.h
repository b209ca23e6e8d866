#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The frame time and rate on screen, smoothed over the last frames in real time, so that it
// keeps counting while the game is paused.
class FPSDisplay : public engine::Component {
public:
    static constexpr float kNewestWeight = 0.1f;

    engine::Ref<engine::Text> fpsText;

protected:
    void Update() override;

private:
    float deltaTime = 0;
};
