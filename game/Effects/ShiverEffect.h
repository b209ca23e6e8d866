#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

// Shakes its object about its local position in five quick jolts of random direction, each
// out and back; then it puts the object at its parent's origin and switches itself off,
// unless `continous`.
class ShiverEffect : public engine::Component {
public:
    float multiplier = 1;
    float deltaT = 0.05f;
    bool continous = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kShakes = 5;

    engine::Sequence Shiver();
    engine::Vec3 Direction(engine::RandomGenerator& random) const;

    engine::SequenceHandle shiverSequence;
};
