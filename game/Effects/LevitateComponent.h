#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

// Floats its object from where it started to `Amplitude` away and back, one straight leg every
// `TimeToLevitate` seconds, for ever. The leg in progress survives a disable.
class LevitateComponent : public engine::Component {
public:
    engine::Vec3 Amplitude;
    float TimeToLevitate = 0;

protected:
    void OnStart() override;
    void Update() override;

private:
    float startTime = 0;
    engine::Vec3 startPosition;
    engine::Vec3 targetPosition;
    float dir = 1;
};
