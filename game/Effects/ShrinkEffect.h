#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

// Shrinks its object (or its parent) to a share of the scale it had when the cycle began, and
// back again when asked; it can repeat for as long as it is enabled. Disabled, it leaves the
// object as it stands.
class ShrinkEffect : public engine::Component {
public:
    float timeToShrink = 0;
    float targetScale = 0;
    bool applyToParent = false;
    bool scaleBack = false;
    bool continous = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence Shrink();

    engine::SequenceHandle shrinkSequence;
    engine::Vec3 baseScale;
};
