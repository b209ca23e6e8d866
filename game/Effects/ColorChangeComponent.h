#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

// Runs its object's sprite through a gradient and back on a sine of the time since it started:
// start to end and back in π × `TransitionTime` seconds, then a rest at the start for as long,
// over and over.
class ColorChangeComponent : public engine::Component {
public:
    engine::Gradient MyGradient;
    float TransitionTime = 0;

protected:
    void OnStart() override;
    void Update() override;

private:
    float startTime = 0;
};
